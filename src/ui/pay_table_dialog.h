#pragma once
#include <QDialog>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QSpinBox;
class PayFigures;

// Chooses the pay table of one game: one of its known variants, or pays
// written row by row (0 to 100,000 per coin; the rows are the game's own).
// Shows the exact return and spread of what is set, worked out on a thread
// of its own so typing never waits for it.
class PayTableDialog : public QDialog {
    Q_OBJECT
public:
    // current: the pays the game pays now, one per row of its table.
    PayTableDialog(int32_t gameId, const std::vector<int32_t>& current, QWidget* parent = nullptr);
    ~PayTableDialog() override;

    // The pays as set, one per row.
    std::vector<int32_t> pays() const;
    // The figures shown now, for tests: empty while they are worked out.
    QString figures() const;

signals:
    // The figures of the latest pays are shown.
    void figuresShown();
    void figuresRequested(int generation, int gameId, const QVector<int>& pays);

private:
    void showVariant(int index);
    void paysEdited();
    void showFigures(int generation, const QString& text);

    int32_t m_gameId;
    QComboBox* m_variants;
    std::vector<QSpinBox*> m_pays;
    QLabel* m_figures;
    bool m_settingVariant = false;
    int m_generation = 0;
    std::shared_ptr<std::atomic<int>> m_latest = std::make_shared<std::atomic<int>>(0);
    QThread m_thread;
    PayFigures* m_worker; // lives on m_thread
};
