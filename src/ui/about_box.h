#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// The fixed window of help and credits. OK (or Enter) closes it; the link
// opens the game's web page in the browser.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Pictures (the logo and the icon) come from the game's data folder.
    explicit frmAbout(QWidget* parent = nullptr);
    frmAbout(const QString& dataFolder, QWidget* parent);

    static const QString kWebAddress;
    static const QString kMailAddress;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The logo is read again for the zoom the box is shown at.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Label16_Click();
    void showLogo();

    QString m_dataFolder;
    QLabel* Picture1;
    QLabel* Label16; // the link
    QPushButton* cmdClose;
};
