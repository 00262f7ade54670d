/*
 * Turns deck indices, hold masks, ratios, credit amounts and pay tables into the text the advisor
 * shows. Every card lookup goes through the game state's deck, so an index outside it gives empty
 * text, or black for a colour. A table's name is found by comparing its pays first with the game's
 * written table, then with each known variant, and only then calling it custom.
 */
#include "ui/advisor_text.h"

#include <QStringList>
#include <algorithm>

#include "cards/games.h"
#include "cashier/pay_variants.h"

namespace advisor_text {

namespace {
// Only indices 0 to kDeckSlots - 2 name a card; a negative index and the deck's last slot both
// give null.
const cCard* cardAt(const GameState& state, int16_t index)
{
    if (index < 0 || index >= kDeckSlots - 1)
        return nullptr;
    return &state.deck[static_cast<size_t>(index)];
}
} // namespace

QString cardName(const GameState& state, int16_t index)
{
    const cCard* card = cardAt(state, index);
    if (!card)
        return {};
    // The joker is checked before the suit range, so it reads by name alone.
    if (card->getSuit() == 14)
        return QStringLiteral("Joker");
    static const QString kSuits[] = {QStringLiteral("\u2660"), QStringLiteral("\u2665"), QStringLiteral("\u2666"),
                                     QStringLiteral("\u2663")};
    const int suit = card->getSuit();
    // The symbols are indexed by suit 1 to 4; any other suit gives empty text instead of reading
    // past the array.
    if (suit < 1 || suit > 4)
        return {};
    QString rank;
    switch (card->getValue()) {
    case 1: rank = QStringLiteral("A"); break;
    case 11: rank = QStringLiteral("J"); break;
    case 12: rank = QStringLiteral("Q"); break;
    case 13: rank = QStringLiteral("K"); break;
    case 16: rank = QStringLiteral("2"); break; // a wild deuce
    default: rank = QString::number(card->getValue()); break;
    }
    return rank + kSuits[suit - 1];
}

QColor cardColour(const GameState& state, int16_t index)
{
    const cCard* card = cardAt(state, index);
    const bool red = card && (card->getSuit() == 2 || card->getSuit() == 3);
    return red ? QColor(192, 0, 0) : QColor(Qt::black);
}

QString holdName(const GameState& state, const std::array<int16_t, 5>& cards, uint8_t mask)
{
    QStringList held;
    // Names follow position order: mask 0b00101 keeps positions 0 and 2, joined by one space.
    for (int p = 0; p < 5; ++p)
        if (mask & (1u << p))
            held << cardName(state, cards[size_t(p)]);
    return held.isEmpty() ? QLatin1String(kDrawFive) : held.join(QLatin1Char(' '));
}

QString percent(std::optional<double> ratio)
{
    if (!ratio)
        return QStringLiteral("\u2013");
    return QString::number(*ratio * 100.0, 'f', 2) + QLatin1Char('%');
}

QString credits(double amount)
{
    QString text = QString::number(amount, 'f', 2);
    // For 0.004 two decimals give "0.00", so it is written again as "0.0040"; zero and negative
    // amounts keep two decimals.
    if (amount > 0 && text == QLatin1String("0.00"))
        text = QString::number(amount, 'f', 4);
    return text;
}

QString verdict(bool best, double cost)
{
    if (best)
        return QStringLiteral("Best hold");
    return QStringLiteral("Cost: %1 credits over the fifty hands").arg(credits(cost));
}

QString tableName(int32_t gameId, const std::vector<int32_t>& pays)
{
    const GameInfo* game = findGame(gameId);
    if (!game)
        return {};
    const QString name = QString::fromUtf8(game->name.data(), qsizetype(game->name.size()));
    // Empty pays stand for the written table, the form currentPays in the advisor window hands
    // over.
    if (pays.empty() || pays == writtenPays(gameId))
        return name;
    for (const PayVariant& variant : payVariants(gameId)) {
        const std::span<const int32_t> known = variant.pays();
        // The four-iterator equal also needs equal lengths, so a shorter or longer table never
        // matches a variant.
        if (std::equal(known.begin(), known.end(), pays.begin(), pays.end()))
            return QStringLiteral("%1 %2").arg(name, QString::fromUtf8(variant.name.data(), qsizetype(variant.name.size())));
    }
    return QStringLiteral("%1 (custom %2)").arg(name, QString::fromStdString(payText(pays, "-")));
}

} // namespace advisor_text
