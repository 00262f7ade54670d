// Each pay-table picture was drawn from the cashier's own table: the rows the
// generator records beside the picture equal payTable() at five credits.
#include "cards/games.h"
#include "cashier/cashier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One row as the generator wrote it beside the picture. The defaulted == compares both the
// category text and the pay.
struct DrawnRow {
    std::string category;
    int pay;
    bool operator==(const DrawnRow&) const = default;
};

// Failure messages print a row as its quoted category and its pay.
std::ostream& operator<<(std::ostream& os, const DrawnRow& r)
{
    return os << '"' << r.category << "\" " << r.pay;
}

// Reads "category<TAB>pay" lines; a line of any other shape fails the test.
std::vector<DrawnRow> readRows(const std::filesystem::path& file)
{
    std::ifstream in(file);
    EXPECT_TRUE(in.good()) << file;
    std::vector<DrawnRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        EXPECT_NE(tab, std::string::npos) << file << ": " << line;
        // A line with no tab has already failed above. It is skipped so that the rest of the file
        // is still read.
        if (tab == std::string::npos)
            continue;
        const std::string pay = line.substr(tab + 1);
        EXPECT_FALSE(pay.empty()) << file << ": " << line;
        // Only digits are allowed, so "-5" or "12x" fail here, even though stoi would read a
        // leading number from them.
        EXPECT_EQ(pay.find_first_not_of("0123456789"), std::string::npos) << file << ": " << line;
        // An empty pay becomes -1 instead of calling stoi, which throws on an empty string. The
        // row then differs from the cashier's.
        rows.push_back({line.substr(0, tab), pay.empty() ? -1 : std::stoi(pay)});
    }
    return rows;
}

class PayTablePicture : public testing::TestWithParam<GameInfo> {};

TEST_P(PayTablePicture, ShowsTheCashiersRowsInOrder)
{
    const GameInfo& game = GetParam();
    const std::filesystem::path folder = std::filesystem::path(VANTORO_DATA_DIR) / std::string(game.payTableFolder);
    ASSERT_TRUE(std::filesystem::exists(folder / "5pay.gif")) << folder;

    std::vector<DrawnRow> paid;
    for (const PayRow& row : payTable(game.id))
        paid.push_back({std::string(categoryText(row.category)), row.perCredit * 5});
    // An empty table would match an empty text file and prove nothing.
    ASSERT_FALSE(paid.empty()) << game.name;
    EXPECT_EQ(readRows(folder / "5pay.txt"), paid) << game.name;
}

// Each instance is named by its game's numeric id.
INSTANTIATE_TEST_SUITE_P(Games, PayTablePicture, testing::ValuesIn(allGames()),
                         [](const testing::TestParamInfo<GameInfo>& info) { return std::to_string(info.param.id); });

} // namespace
