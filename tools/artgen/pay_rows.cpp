/*
 * Turns a game's pay table into rows of category text and the pay at kPictureBet credits, and
 * writes those rows as one tab-separated line each.
 */
#include "pay_rows.h"

#include "cashier/cashier.h"

std::vector<PayPictureRow> payPictureRows(int32_t gameId)
{
    std::vector<PayPictureRow> rows;
    for (const PayRow& row : payTable(gameId))
        rows.push_back({std::string(categoryText(row.category)), row.perCredit * kPictureBet});
    return rows;
}

std::string payRowsText(const std::vector<PayPictureRow>& rows)
{
    std::string text;
    for (const PayPictureRow& row : rows)
        text += row.category + '\t' + std::to_string(row.payForFive) + '\n';
    return text;
}
