/*
 * Works out one pay table's return, variance and per-play spread on the worker thread and emits
 * them as one line of text, or a failure message. A request whose generation no longer matches the
 * shared counter emits nothing.
 */
#include "ui/pay_figures.h"

#include <exception>
#include <span>

#include "analysis/game_return.h"

QString PayFigures::figuresText(double returnPercent, double variance, double playSd)
{
    return QStringLiteral("Return %1%   variance %2   a play's spread %3 credits")
        .arg(returnPercent, 0, 'f', 4)
        .arg(variance, 0, 'f', 2)
        .arg(playSd, 0, 'f', 2);
}

void PayFigures::compute(int generation, int gameId, const QVector<int>& pays)
{
    if (generation != m_latest->load())
        return; // a later edit is queued behind this one
    QString text;
    try {
        const analysis::GameReturn r = analysis::computeReturn(
            analysis::gameTables(gameId), std::span<const int32_t>(pays.data(), static_cast<size_t>(pays.size())), 2);
        // The return arrives as a fraction, so 0.995439 is shown as 99.5439.
        text = figuresText(r.value.value() * 100, r.variance, r.playSd);
    } catch (const std::exception& failure) {
        text = QStringLiteral("No figures: %1").arg(QString::fromStdString(failure.what()));
    }
    emit computed(generation, text);
}
