// F6 at the table: the pay-table dialog opens between plays only, shows the
// pays in play, and what the player accepts is paid and kept in the additions
// file (never the table's own), the written table by keeping nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <optional>

#include "art/pay_rows.h"
#include "art/pay_table_picture.h"
#include "cards/games.h"
#include "images/pixel_density.h"
#include "support/table_fixture.h"
#include "support/wait_until.h"
#include "ui/advisor_window.h"
#include "ui/picture_box.h"
#include "ui/pay_table_dialog.h"

namespace {

// Each test opens the table through the fixture, drives F6 through pressF6, and checks the result
// in the additions store through storedChoice, so one game's pay choice can be followed from the
// dialog to storage and back into play.
class PayChoiceTest : public TableTest {
protected:
    // Presses F6 and lets `answer` handle the dialog if one opens; returns
    // the pays it showed, or nothing when no dialog opened.
    std::optional<std::vector<int32_t>> pressF6(const std::function<void(PayTableDialog&)>& answer)
    {
        // Stays empty unless the timer below finds a modal PayTableDialog, which is how a refused
        // F6 is told apart from an opened dialog.
        std::optional<std::vector<int32_t>> shown;
        // A zero timer runs only once an event loop turns. If F6 opens the dialog, that loop is
        // the dialog's own modal loop, so the lambda sees the dialog. If F6 opens nothing, the
        // lambda runs in processEvents below and finds no modal widget.
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<PayTableDialog*>(QApplication::activeModalWidget())) {
                // Read before `answer` runs, so these are the pays the dialog opened with, not the
                // ones the answer chose.
                shown = d->pays();
                answer(*d);
            }
        });
        press(Qt::Key_F6);
        // Flushes the pending timer when no dialog opened, so the lambda, which captures `shown`
        // by reference, has run before this function returns.
        QApplication::processEvents();
        return shown;
    }

    // Picks the variant by the text the player sees in the list, then accepts, as pressing OK
    // would.
    static void choose(PayTableDialog& d, const char* variant)
    {
        auto* variants = d.findChild<QComboBox*>(QStringLiteral("cboPayVariants"));
        variants->setCurrentIndex(variants->findText(QLatin1String(variant)));
        d.accept();
    }

    // The choice is kept under the game id written in decimal in the PayTables section; an empty
    // result means no entry exists.
    std::optional<std::string> storedChoice(int32_t gameId)
    {
        return storedAddition("Vantoro", "PayTables", std::to_string(gameId));
    }
};

// The first dialog opens on 9/6 and accepting 8/5 stores it. The second dialog then opens on 8/5,
// and accepting 9/6, the written table, removes the entry instead of storing it.
TEST_F(PayChoiceTest, AnAcceptedVariantIsKeptAndTheWrittenOneKeepsNothing)
{
    ASSERT_TRUE(open());
    const auto first = pressF6([](PayTableDialog& d) { choose(d, "8/5"); });
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, (std::vector<int32_t>{800, 50, 25, 9, 6, 4, 3, 2, 1}));
    EXPECT_EQ(storedChoice(333), "800,50,25,8,5,4,3,2,1");
    // Passes when the table's own store is empty or simply lacks this key, so the choice may only
    // ever reach the additions store.
    EXPECT_TRUE(store.values.empty() || !stored("Vantoro", "PayTables", "333")) << "never in the table's store";

    const auto second = pressF6([](PayTableDialog& d) { choose(d, "9/6"); });
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(*second, (std::vector<int32_t>{800, 50, 25, 8, 5, 4, 3, 2, 1}));
    EXPECT_EQ(storedChoice(333), std::nullopt);
}

// A rejected dialog neither stores the variant picked inside it nor changes what the next dialog
// opens on.
TEST_F(PayChoiceTest, ACancelledDialogChangesNothing)
{
    ASSERT_TRUE(open());
    ASSERT_TRUE(pressF6([](PayTableDialog& d) {
                    auto* variants = d.findChild<QComboBox*>(QStringLiteral("cboPayVariants"));
                    variants->setCurrentIndex(variants->findText(QStringLiteral("6/5")));
                    d.reject();
                }).has_value());
    EXPECT_EQ(storedChoice(333), std::nullopt);
    const auto again = pressF6([](PayTableDialog& d) { d.reject(); });
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, (std::vector<int32_t>{800, 50, 25, 9, 6, 4, 3, 2, 1}));
}

// The 7/5 entry is in play at the start. The entry with "x" among its figures is not read, so that
// game falls back to its written pays.
TEST_F(PayChoiceTest, AStoredChoiceIsInPlayAtTheNextStartAndABadOneIsNot)
{
    additions.write("Vantoro", "PayTables", "333", "800,50,25,7,5,4,3,2,1");
    additions.write("Vantoro", "PayTables", "339", "800,50,25,x");
    ASSERT_TRUE(open());
    const auto jacks = pressF6([](PayTableDialog& d) { d.reject(); });
    ASSERT_TRUE(jacks.has_value());
    EXPECT_EQ(*jacks, (std::vector<int32_t>{800, 50, 25, 7, 5, 4, 3, 2, 1}));

    click(picture(QStringLiteral("picTensOrBetter")));
    ASSERT_EQ(model().gameState().currentGame, TENS_OR_BETTER);
    const auto tens = pressF6([](PayTableDialog& d) { d.reject(); });
    ASSERT_TRUE(tens.has_value());
    EXPECT_EQ(*tens, (std::vector<int32_t>{800, 50, 20, 5, 5, 4, 3, 2, 1}));
    EXPECT_EQ(storedChoice(339), "800,50,25,x"); // left as it was
}

// What the painter draws for Jacks or Better at these pays and ratio, as the
// window should show it.
QPixmap paintedJacks(const std::vector<int32_t>& perCoin, double ratio)
{
    // Paints the table at the given density and tags the pixmap with the same ratio, so it can be
    // compared with what the picture box shows.
    QPixmap p = QPixmap::fromImage(payTablePicture(QStringLiteral("Jacks or Better"), payPictureRows(JACKS_OR_BETTER, perCoin), ratio));
    p.setDevicePixelRatio(ratio);
    return p;
}

// 8/5 and 7/5 Jacks or Better pays per coin, top row first, as the dialog and store list them.
const std::vector<int32_t> kEightFive{800, 50, 25, 8, 5, 4, 3, 2, 1};
const std::vector<int32_t> kSevenFive{800, 50, 25, 7, 5, 4, 3, 2, 1};

TEST_F(PayChoiceTest, ThePictureShowsTheChosenPaysAndTheWrittenTableItsFile)
{
    ASSERT_TRUE(open());
    PictureBox* box = picture(QStringLiteral("picPayTable"));
    // The written tables' picture files, which are expected whenever no choice is in play for a
    // game.
    const QPixmap writtenJacks = QPixmap::fromImage(pictureFile(QStringLiteral("PayTables/JacksOrBetterPays/5pay.gif")));
    const QPixmap writtenTens = QPixmap::fromImage(pictureFile(QStringLiteral("PayTables/TensOrBetterPays/5pay.gif")));
    ASSERT_TRUE(samePicture(box->picture(), writtenJacks));

    ASSERT_TRUE(pressF6([](PayTableDialog& d) { choose(d, "8/5"); }).has_value());
    const double ratio = window().pictureRatio();
    EXPECT_TRUE(samePicture(box->picture(), paintedJacks(kEightFive, ratio)));
    EXPECT_FALSE(samePicture(box->picture(), writtenJacks));
    EXPECT_DOUBLE_EQ(box->picture().devicePixelRatio(), ratio);
    // The painted picture replaces the file's picture in the same place and at the same size.
    EXPECT_EQ(box->size(), writtenJacks.size()) << "the box keeps its place and size";

    // Another game shows its own written table; back again, the choice.
    click(picture(QStringLiteral("picTensOrBetter")));
    ASSERT_EQ(model().gameState().currentGame, TENS_OR_BETTER);
    EXPECT_TRUE(samePicture(box->picture(), writtenTens));
    click(picture(QStringLiteral("picJacksOrBetter")));
    ASSERT_EQ(model().gameState().currentGame, JACKS_OR_BETTER);
    EXPECT_TRUE(samePicture(box->picture(), paintedJacks(kEightFive, ratio)));

    // A cancelled dialog leaves the picture; the written table brings its file back.
    ASSERT_TRUE(pressF6([](PayTableDialog& d) {
                    auto* variants = d.findChild<QComboBox*>(QStringLiteral("cboPayVariants"));
                    variants->setCurrentIndex(variants->findText(QStringLiteral("6/5")));
                    d.reject();
                }).has_value());
    EXPECT_TRUE(samePicture(box->picture(), paintedJacks(kEightFive, ratio)));
    ASSERT_TRUE(pressF6([](PayTableDialog& d) { choose(d, "9/6"); }).has_value());
    EXPECT_TRUE(samePicture(box->picture(), writtenJacks));
}

// A choice written before the window opens is painted at the first show, not only after a dialog.
TEST_F(PayChoiceTest, AChoiceStoredByAnEarlierRunIsDrawnAtTheStart)
{
    additions.write("Vantoro", "PayTables", "333", "800,50,25,7,5,4,3,2,1");
    ASSERT_TRUE(open());
    EXPECT_TRUE(samePicture(picture(QStringLiteral("picPayTable"))->picture(),
                            paintedJacks(kSevenFive, window().pictureRatio())));
}

// Run on a screen with room for every zoom (CMakeLists.txt).
using PayPictureZoomTest = PayChoiceTest;

TEST_F(PayPictureZoomTest, TheChosenPaysAreDrawnAgainAtEveryZoom)
{
    ASSERT_TRUE(open());
    ASSERT_TRUE(pressF6([](PayTableDialog& d) { choose(d, "8/5"); }).has_value());
    PictureBox* box = picture(QStringLiteral("picPayTable"));
    // The zooms are visited out of order and end at 100, so each step redraws from another density
    // rather than only growing.
    for (int zoom : {150, 200, 125, 100}) {
        SCOPED_TRACE(zoom);
        ASSERT_TRUE(window().setZoom(zoom, false));
        const double ratio = window().pictureRatio();
        const QPixmap shown = box->picture();
        EXPECT_DOUBLE_EQ(shown.devicePixelRatio(), ratio);
        EXPECT_EQ(shown.size(), QSize(densitySize(kPayTableWidth, ratio), densitySize(kPayTableHeight, ratio)));
        EXPECT_TRUE(samePicture(shown, paintedJacks(kEightFive, ratio)));
    }
    // At a zoom, the written table comes back from its denser file.
    ASSERT_TRUE(window().setZoom(200, false));
    ASSERT_TRUE(pressF6([](PayTableDialog& d) { choose(d, "9/6"); }).has_value());
    EXPECT_TRUE(samePicture(box->picture(),
                            QPixmap::fromImage(pictureFile(QStringLiteral("PayTables/JacksOrBetterPays/5pay@2x.gif")))));
}

TEST_F(PayChoiceTest, TheOpenAdvisorFollowsAnAcceptedChoiceAtOnce)
{
    ASSERT_TRUE(open());
    openAdvisor();
    auto* perfect = advisor().findChild<QLabel*>(QStringLiteral("lblPerfectReturn"));
    ASSERT_NE(perfect, nullptr);
    // Waits out the work started when the advisor opened, so the figure read afterwards comes from
    // the new pays.
    ASSERT_TRUE(waitUntil([this] { return !advisor().working(); }));
    ASSERT_TRUE(pressF6([](PayTableDialog& d) { choose(d, "8/5"); }).has_value());
    // No deal in between: the return shown is the new table's.
    ASSERT_TRUE(waitUntil([this] { return !advisor().working(); }));
    EXPECT_EQ(perfect->text(), QStringLiteral("Return under perfect play: 97.2984%"));
}

// After Max Bet the cards are dealt, so F6 must not open a dialog at all.
TEST_F(PayChoiceTest, NoDialogOnceTheCardsAreDealt)
{
    ASSERT_TRUE(open());
    clickButton("cmdMaxBet");
    ASSERT_TRUE(model().play().dealt());
    EXPECT_FALSE(pressF6([](PayTableDialog& d) { d.reject(); }).has_value());
}

} // namespace
