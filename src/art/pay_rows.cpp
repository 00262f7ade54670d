/*
 * Turns a game's written pay table into picture rows priced at the five-credit bet, using either
 * the table's own per-credit pays or a chosen list of pays per coin, and writes such rows out as
 * tab-separated text lines.
 */
#include "art/pay_rows.h"

#include "cashier/cashier.h"

#include <stdexcept>

std::vector<PayPictureRow> payPictureRows(int32_t gameId)
{
    std::vector<PayPictureRow> rows;
    for (const PayRow& row : payTable(gameId))
        rows.push_back({std::string(categoryText(row.category)), row.perCredit * kPictureBet});
    return rows;
}

std::vector<PayPictureRow> payPictureRows(int32_t gameId, std::span<const int32_t> perCoin)
{
    const std::span<const PayRow> written = payTable(gameId);
    // A count mismatch throws rather than pair pays with the wrong rows; for example, 9 pays given
    // for a game of 10 rows stop here.
    if (perCoin.size() != written.size())
        throw std::invalid_argument("payPictureRows: " + std::to_string(perCoin.size()) + " pays for " +
                                    std::to_string(written.size()) + " rows of game " + std::to_string(gameId));
    std::vector<PayPictureRow> rows;
    for (size_t i = 0; i < written.size(); ++i)
        rows.push_back({std::string(categoryText(written[i].category)), int(perCoin[i]) * kPictureBet});
    return rows;
}

std::string payRowsText(const std::vector<PayPictureRow>& rows)
{
    std::string text;
    for (const PayPictureRow& row : rows)
        text += row.category + '\t' + std::to_string(row.payForFive) + '\n';
    return text;
}
