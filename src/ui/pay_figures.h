#pragma once
#include <QObject>
#include <QString>
#include <QVector>
#include <atomic>
#include <cstdint>
#include <memory>

// Works out a pay table's exact return and spread on its own thread (see
// PayTableDialog): a request that a later one has overtaken by the time its
// turn comes is dropped, so the latest edit wins.
class PayFigures : public QObject {
    Q_OBJECT
public:
    explicit PayFigures(std::shared_ptr<std::atomic<int>> latest) : m_latest(std::move(latest)) {}

    // "Return 99.5439%   variance 19.51   a play's spread 380.57 credits".
    static QString figuresText(double returnPercent, double variance, double playSd);

public slots:
    void compute(int generation, int gameId, const QVector<int>& pays);

signals:
    void computed(int generation, const QString& text);

private:
    std::shared_ptr<std::atomic<int>> m_latest;
};
