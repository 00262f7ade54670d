#pragma once
#include <QDialog>

#include <functional>

class ISettingsStore;
class QLabel;
class QLineEdit;
class QPushButton;

// The small modal dialog in which the player types a new balance. Accepting a
// number stores it at once; the table then reads the balance back from the store.
class frmResetBalance : public QDialog {
    Q_OBJECT
public:
    explicit frmResetBalance(ISettingsStore& store, QWidget* parent = nullptr);

    // True only once this dialog has stored a new balance.
    bool m_reallyReset = false;

    // Shows a message to the player; a message box with an OK button unless a
    // test puts something else here.
    std::function<void(const QString&)> prompt;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void cmdOK_Click();
    void cmdCancel_Click();

    ISettingsStore& m_store;
    QLabel* Label1;
    QLineEdit* txtCreds;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};
