// Every text of the table shows whole in its box at its written size (or, for
// the few long ones the notes below name, at the largest size that fits), and
// looks the same whatever the screen's logical DPI: CTest runs this file once
// more at 120 dpi.
#include "support/table_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>

#include "eval/category.h"
#include "ui/counter_label.h"
#include "ui/small_hand_frame.h"
#include "ui/table_fonts.h"

namespace {

QString shownText(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

// The font a text is drawn in is the one asked for, not a fallback: a font
// package missing from the declared set fails here.
void expectRealFamily(const QFont& font, const QString& what)
{
    EXPECT_EQ(QFontInfo(font).family(), font.family()) << what.toStdString();
}

} // namespace

TEST_F(TableTest, TextFitButtonsShowTheirCaptionsWhole)
{
    ASSERT_TRUE(open());
    for (auto* push : window().findChildren<QPushButton*>()) {
        SCOPED_TRACE(push->objectName().toStdString());
        const QString text = shownText(push->text());
        const QFontMetrics metrics(push->font());
        const int frame = push->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, push);
        EXPECT_EQ(push->font().pixelSize(), table_fonts::pixelsForPoints(8));
        expectRealFamily(push->font(), push->objectName());
        EXPECT_LE(metrics.horizontalAdvance(text), push->width() - 2 * frame - 2) << text.toStdString();
        EXPECT_LE(metrics.height(), push->height() - 2 * frame) << text.toStdString();
    }
}

TEST_F(TableTest, TextFitEverySoundLevelShowsWhole)
{
    ASSERT_TRUE(open());
    auto* combo = child<QComboBox>(QStringLiteral("cboPlaySounds"));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 6);
    expectRealFamily(combo->font(), QStringLiteral("cboPlaySounds"));
    EXPECT_EQ(combo->font().pixelSize(), table_fonts::pixelsForPoints(8));
    QLineEdit* edit = combo->lineEdit();
    // The field's text starts 2 px in from either side of its contents.
    const int room = edit->contentsRect().width() - 4;
    const QFontMetrics metrics(edit->font());
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        SCOPED_TRACE(text.toStdString());
        EXPECT_LE(metrics.horizontalAdvance(text), room) << "in the field";
        EXPECT_LE(metrics.height(), edit->height());
        // The drop-down list: what the entry needs against what it gets.
        QStyleOptionViewItem option;
        option.initFrom(combo->view());
        option.font = combo->view()->font();
        const QModelIndex index = combo->model()->index(i, 0);
        const QSize needed = combo->view()->itemDelegate()->sizeHint(option, index);
        combo->showPopup();
        EXPECT_LE(needed.width(), combo->view()->viewport()->width()) << "in the list";
        combo->hidePopup();
    }
}

TEST_F(TableTest, TextFitCountersShowEveryValueTheyCanHold)
{
    ASSERT_TRUE(open());
    struct Case {
        QString text;
        bool writtenSize; // drawn at the written 9 points
    };
    const Case cases[] = {
        {QStringLiteral("0"), true},           {QStringLiteral(" - "), true},
        {QStringLiteral("0000"), true},        {QStringLiteral("250"), true},
        {QStringLiteral("12345678"), true},    {QStringLiteral("2147483647"), false},
        {QStringLiteral("-2147483648"), false}, {QStringLiteral("-99999999"), false},
    };
    for (const char* name : {"lblBet", "lblLastWin", "lblCredits"}) {
        auto* counter = child<CounterLabel>(QLatin1String(name));
        ASSERT_NE(counter, nullptr);
        expectRealFamily(counter->font(), QLatin1String(name));
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name) + " " + c.text.toStdString());
            counter->setText(c.text);
            const QFont font = counter->drawnFont();
            const QFontMetrics metrics(font);
            EXPECT_LE(metrics.horizontalAdvance(c.text), counter->width());
            EXPECT_LE(metrics.tightBoundingRect(c.text).height(), counter->height());
            if (c.writtenSize)
                EXPECT_EQ(font.pixelSize(), table_fonts::pixelsForPoints(9));
            else
                EXPECT_GE(font.pixelSize(), table_fonts::pixelsForPoints(9) - 3);
        }
    }
}

TEST_F(TableTest, TextFitEveryCategoryNameFitsASmallHandsCaption)
{
    ASSERT_TRUE(open());
    SmallHandFrame* f = frame(0);
    ASSERT_NE(f, nullptr);
    expectRealFamily(f->captionFont(), QStringLiteral("caption"));
    for (int i = 1; i < kCategoryCount; ++i) {
        const QString text = QString::fromUtf8(categoryText(static_cast<Category>(i)).data());
        SCOPED_TRACE(text.toStdString());
        f->setCaption(text);
        const QFont font = f->captionFont();
        const QFontMetrics metrics(font);
        const QRect space = f->captionSpace();
        EXPECT_LE(metrics.horizontalAdvance(text), space.width());
        EXPECT_LE(metrics.height(), space.height());
        EXPECT_GE(space.right(), space.left());
        EXPECT_LE(space.right(), f->width() - 1);
        // The narrow face at 8 points; the longest names a pixel smaller.
        EXPECT_GE(font.pixelSize(), table_fonts::pixelsForPoints(8) - 1);
    }
}
