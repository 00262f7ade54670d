#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "recall/recall_record.h"

class ISettingsStore;
class PaySchedule;
class RecallWriter;
class TableModel;
struct DrawOutcome;

// Keeps the last plays for recall: what the table dealt, and as soon as a
// draw is decided the whole play, written to the additions file (never the
// table's own settings). It writes when the draw is decided rather than when
// its reveal ends, so a table closed or killed during a slow reveal keeps the
// play too. It only listens to the model.
class RecallRecorder : public QObject {
    Q_OBJECT
public:
    // store: where the plays are kept; null keeps none this session (the
    // additions could not leave the table's own store). background: write on
    // the writer's own thread (see recall/recall_writer.h).
    RecallRecorder(const TableModel& model, ISettingsStore* store, bool background,
                   std::function<void(const QString&)> tell, QObject* parent = nullptr);
    ~RecallRecorder() override;

    // What could not be read of the kept plays at start-up, said once; a file
    // that cannot be read at all is not said again when the player was told
    // of the additions file already (fileTold).
    void tellStartUpProblems(bool fileTold);
    // Until every play decided so far is written, for tests and benchmarks.
    void waitUntilWritten();
    // The pays each game pays now, so that a play paid by another table than
    // the written one says which; without it every play reads as written.
    void setPaySchedule(const PaySchedule* pays) { m_pays = pays; }

signals:
    // The play of that number is in the store (on the table's thread).
    void kept(quint32 sequence);

private:
    void onDealt();
    void onDrawDecided(const DrawOutcome& outcome);
    void onWritten(quint32 sequence, bool written, const QString& error);

    const TableModel& m_model;
    std::function<void(const QString&)> m_tell;
    std::unique_ptr<RecallWriter> m_writer;
    RecallDeal m_deal;
    uint32_t m_nextSequence = 0;
    QStringList m_startUpProblems;
    bool m_fileUnreadable = false;
    QString m_writeProblem; // the first failed write, said once the table waits again
    bool m_writeProblemTold = false;
    const PaySchedule* m_pays = nullptr;
};
