#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The rows a pay-table picture shows, taken from the cashier's own table so
// the picture cannot disagree with what is paid. No Qt here: the picture and
// its text record share this one source.
struct PayPictureRow {
    std::string category;
    int payForFive; // the pay at the five-credit bet every hand is played at
};

constexpr int kPictureBet = 5;

std::vector<PayPictureRow> payPictureRows(int32_t gameId);
// The game's rows at the pays per coin the player chose, one a row in the
// written table's order (PaySchedule::pays). Throws std::invalid_argument
// when the count of pays is not the game's count of rows.
std::vector<PayPictureRow> payPictureRows(int32_t gameId, std::span<const int32_t> perCoin);
// One row a line: category, a tab, the pay. This is the record written beside
// each picture ("5pay.txt").
std::string payRowsText(const std::vector<PayPictureRow>& rows);
