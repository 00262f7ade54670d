// The table's fixed layout: places, sizes, captions, colours, focus order.
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "support/table_fixture.h"
#include "ui/picture_box.h"
#include "ui/small_hand_frame.h"

namespace {

// A control found by object name and the exact rectangle it must have.
struct Place {
    const char* name;
    QRect geometry; // relative to the parent: the window, or a small-hand frame
};

class LayoutTest : public TableTest {};

// The window has one fixed size, its minimum equal to its maximum, and can be minimised but not
// maximised.
TEST_F(LayoutTest, FixedWindowWithTitleIconAndFelt)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(window().windowTitle(), "Brisko Vantoro Poker 2.1");
    EXPECT_EQ(window().size(), QSize(869, 641));
    EXPECT_EQ(window().minimumSize(), window().maximumSize());
    EXPECT_FALSE(window().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window().windowIcon().isNull());

    // The felt picture at the origin; its last row shows the window colour.
    const QImage shot = window().grab().toImage();
    // The window is 641 pixels high, so y = 640 is its last row.
    EXPECT_EQ(shot.pixelColor(400, 640), QColor(0, 76, 7));
    const QImage felt = pictureFile("art/background.gif");
    // At (860, 200) the grab matches the felt file's own pixel, so the felt is drawn at the origin
    // without scaling.
    EXPECT_EQ(shot.pixelColor(860, 200), felt.pixelColor(860, 200));
}

TEST_F(LayoutTest, EveryControlAtItsPlace)
{
    ASSERT_TRUE(open());
    // cmdBetOne at y = 784 and cmdTest at (664, 664) lie below the 641-pixel window. Cards such as
    // pic1_0 are placed within their small-hand frame.
    const std::vector<Place> places{
        {"hand1_0", {184, 408, 93, 136}},       {"hand1_4", {592, 408, 93, 136}},
        {"picHold_2", {394, 520, 81, 30}},      {"cmdHold_0", {202, 558, 56, 32}},
        {"cmdHold_4", {610, 558, 56, 32}},      {"picPayTable", {696, 8, 160, 308}},
        {"picJacksOrBetter", {712, 368, 65, 48}}, {"picTensOrBetter", {792, 368, 65, 48}},
        {"picBonusPoker", {712, 424, 65, 48}},  {"picDoubleBonusPoker", {792, 424, 65, 48}},
        {"picJokerPoker", {712, 480, 65, 48}},  {"picDoubleJokerPoker", {792, 480, 65, 48}},
        {"picDeucesWild", {712, 536, 65, 48}},  {"picDeucesAndJoker", {792, 536, 65, 48}},
        {"frmSmallHand_0", {8, 344, 97, 57}},   {"frmSmallHand_6", {584, 344, 97, 57}},
        {"frmSmallHand_12", {488, 288, 97, 57}}, {"frmSmallHand_42", {8, 8, 97, 57}},
        {"frmSmallHand_48", {584, 8, 97, 57}},  {"pic1_0", {8, 16, 17, 33}},
        {"pic3_48", {40, 16, 17, 33}},          {"pic5_20", {72, 16, 17, 33}},
        {"lblBet", {104, 441, 65, 13}},         {"lblLastWin", {104, 461, 65, 13}},
        {"lblCredits", {104, 481, 65, 13}},     {"cboPlaySounds", {96, 560, 73, 21}},
        {"cmdReset", {72, 504, 97, 25}},        {"cmdCashOut", {8, 608, 73, 25}},
        {"cmdAbout", {88, 608, 73, 25}},        {"cmdSpeed", {168, 608, 73, 25}},
        {"cmdMaxBet", {392, 608, 89, 25}},      {"cmdDeal", {488, 608, 89, 25}},
        {"cmdBetOne", {624, 784, 81, 25}},      {"cmdTest", {664, 664, 81, 33}},
    };
    for (const Place& place : places) {
        QWidget* w = child<QWidget>(QLatin1String(place.name));
        // The ASSERT stops the test at the first name with no such child, before geometry() would
        // be called on null.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), place.geometry) << place.name;
    }
}

TEST_F(LayoutTest, CaptionsAndAccessKeys)
{
    ASSERT_TRUE(open());
    // An ampersand marks each access key, and Test has none. Speed's caption, as start-up leaves
    // it, is two arrows followed by three spaces.
    const std::vector<std::pair<const char*, const char*>> captions{
        {"cmdReset", "&Reset Balance"}, {"cmdCashOut", "&Cash Out"}, {"cmdAbout", "&About"},
        {"cmdMaxBet", "&Max Bet"},      {"cmdDeal", "&Deal"},        {"cmdBetOne", "&Bet One"},
        {"cmdTest", "Test"},            {"cmdSpeed", "&Speed >>   "},
    };
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(button(QLatin1String(name))->text(), QLatin1String(caption)) << name;

    // Alt+S still reaches the speed button after start-up changed its caption.
    QTest::keyClick(&window(), Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(waitUntil([this] { return window().speedDelay() == 0; }));
    EXPECT_EQ(button("cmdSpeed")->text(), "&Speed >>>");
}

TEST_F(LayoutTest, CountersRedOnWhiteInAFixedPitchFontThatFits)
{
    ASSERT_TRUE(open());
    for (const char* name : {"lblBet", "lblLastWin", "lblCredits"}) {
        QLabel* counter = label(QLatin1String(name));
        EXPECT_EQ(counter->palette().color(QPalette::WindowText), QColor(255, 0, 0)) << name;
        EXPECT_EQ(counter->palette().color(QPalette::Window), QColor(Qt::white)) << name;
        EXPECT_TRUE(counter->autoFillBackground()) << name;
        EXPECT_EQ(counter->alignment(), Qt::AlignCenter) << name;
        EXPECT_TRUE(QFontInfo(counter->font()).fixedPitch()) << name;
        // -2147483648 is the most negative int32, the longest balance text. It may take up to
        // twice the 65-pixel label width, while 1000 must fit in one.
        const QRect digits = QFontMetrics(counter->font()).tightBoundingRect(QStringLiteral("-2147483648"));
        EXPECT_LE(digits.width(), 65 * 2) << name; // the widest balance still reads
        EXPECT_LE(QFontMetrics(counter->font()).tightBoundingRect(QStringLiteral("1000")).width(), 65) << name;
        // 13 is the label's height, so the digits are not cut off above or below.
        EXPECT_LE(digits.height(), 13) << name;
    }
    EXPECT_EQ(label("lblBet")->text(), "0");
    // No bet yet, and no win yet, shown as " - ".
    EXPECT_EQ(label("lblLastWin")->text(), " - ");
}

TEST_F(LayoutTest, SoundListIsBlackWithWhiteText)
{
    ASSERT_TRUE(open());
    auto* list = child<QComboBox>("cboPlaySounds");
    EXPECT_TRUE(list->isEditable());
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(Qt::white));
}

TEST_F(LayoutTest, TestButtonOutOfSightButLastInTheFocusOrderAndPressable)
{
    ASSERT_TRUE(open());
    QPushButton* test = button("cmdTest");
    EXPECT_TRUE(test->isVisible());
    EXPECT_TRUE(test->isEnabled());
    // The Test button lies wholly outside the window, yet it is visible and enabled, so it can
    // still take the focus.
    EXPECT_FALSE(window().rect().intersects(test->geometry()));

    // The last control that Tab reaches.
    QWidget* last = nullptr;
    // Walks the focus chain once round, from the window back to it, keeping the last widget Tab
    // could stop at. That widget accepts Tab focus, is shown in this window, is not a window
    // itself and has no focus proxy.
    for (QWidget* w = window().nextInFocusChain(); w != &window(); w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&window()) && w->isWindow() == false &&
            w->focusProxy() == nullptr)
            last = w;
    EXPECT_EQ(last, test);

    // Reached by Shift+Tab from the first control, and Space presses it.
    button("cmdReset")->setFocus(Qt::TabFocusReason);
    // Shift+Tab from the first control wraps round to the last one, Test.
    QTest::keyClick(&window(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(waitUntil([test] { return test->hasFocus(); }));
    QTest::keyClick(test, Qt::Key_Space);
    EXPECT_TRUE(waitUntil([this] { return model().play().dealt(); }));
    // A fifth card of 52 shows that Space pressed Test.
    EXPECT_EQ(model().play().largeHand()[4], 52); // the test hand
}

TEST_F(LayoutTest, BetOneNeverShowsAndItsAccessKeyDoesNothing)
{
    ASSERT_TRUE(open());
    EXPECT_FALSE(button("cmdBetOne")->isVisible());
    int clicks = 0;
    QObject::connect(button("cmdBetOne"), &QPushButton::clicked, [&clicks] { ++clicks; });
    // Alt+B matches the access key in "&Bet One". The 200 ms wait gives a queued click time to
    // arrive before counting.
    QTest::keyClick(&window(), Qt::Key_B, Qt::AltModifier);
    QTest::qWait(200);
    EXPECT_EQ(clicks, 0);
}

TEST_F(LayoutTest, TagsAndBannerLieAboveTheCards)
{
    ASSERT_TRUE(open());
    // Qt stacks siblings in children() order, painting later ones over earlier ones, so a larger
    // index means lying above.
    const QObjectList& order = window().children();
    const auto at = [&order, this](const char* name) { return order.indexOf(child<QWidget>(QLatin1String(name))); };
    EXPECT_GT(at("picHold_0"), at("hand1_0"));
    EXPECT_GT(at("hand1Results"), at("hand1_4"));
}

} // namespace
