// The pay-table dialog: the variants and the rows of the game, and the exact
// figures of whatever is set, worked out off the window's thread with the
// latest edit winning.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include "cards/games.h"
#include "cashier/pay_variants.h"
#include "support/wait_until.h"
#include "ui/pay_table_dialog.h"

namespace {

// Rows are spin boxes named payRow0, payRow1 and so on; a number past the game's last row finds
// nothing.
QSpinBox* row(PayTableDialog& d, int r)
{
    return d.findChild<QSpinBox*>(QStringLiteral("payRow%1").arg(r));
}

// Polls for up to 30 seconds because the figures are worked out off the window's thread and arrive
// late.
bool figuresShow(PayTableDialog& d, const char* text)
{
    return waitUntil([&] { return d.figures().contains(QLatin1String(text)); }, 30000);
}

TEST(PayTableDialog, OpensOnThePaysInPlayWithTheirFigures)
{
    PayTableDialog d(JACKS_OR_BETTER, writtenPays(JACKS_OR_BETTER));
    auto* variants = d.findChild<QComboBox*>(QStringLiteral("cboPayVariants"));
    ASSERT_NE(variants, nullptr);
    // The list holds one entry more than the variants, the Custom entry that an edit matching no
    // variant selects.
    EXPECT_EQ(variants->count(), static_cast<int>(payVariants(JACKS_OR_BETTER).size()) + 1);
    EXPECT_EQ(variants->currentText(), QStringLiteral("9/6"));
    EXPECT_EQ(d.pays(), writtenPays(JACKS_OR_BETTER));
    ASSERT_TRUE(figuresShow(d, "Return 99.5439%")) << d.figures().toStdString();
    EXPECT_TRUE(d.figures().contains(QLatin1String("variance 19.51"))) << d.figures().toStdString();
}

TEST(PayTableDialog, AVariantSetsEveryRowAndAnEditMakesItCustom)
{
    PayTableDialog d(JACKS_OR_BETTER, writtenPays(JACKS_OR_BETTER));
    auto* variants = d.findChild<QComboBox*>(QStringLiteral("cboPayVariants"));
    variants->setCurrentIndex(variants->findText(QStringLiteral("8/5")));
    EXPECT_EQ(d.pays(), (std::vector<int32_t>{800, 50, 25, 8, 5, 4, 3, 2, 1}));
    ASSERT_TRUE(figuresShow(d, "Return 97.2984%")) << d.figures().toStdString();

    // Several edits in a row: only the last one's figures are shown.
    row(d, 3)->setValue(7);
    row(d, 3)->setValue(6);
    // Row 3 set to 6 on 8/5 pays gives 800,50,25,6,5,…, which matches the 6/5 variant by name.
    EXPECT_EQ(variants->currentText(), QStringLiteral("6/5"));
    // A royal pay of 4000 matches no variant, so the list switches to Custom.
    row(d, 0)->setValue(4000);
    EXPECT_EQ(variants->currentText(), QStringLiteral("Custom"));
    EXPECT_EQ(d.pays(), (std::vector<int32_t>{4000, 50, 25, 6, 5, 4, 3, 2, 1}));
    ASSERT_TRUE(waitUntil([&] { return !d.figures().isEmpty(); }, 30000));
    const QString custom = d.figures();
    // Putting 800 back matches 6/5 again, and the figures must change from the Custom ones.
    row(d, 0)->setValue(800);
    EXPECT_EQ(variants->currentText(), QStringLiteral("6/5"));
    ASSERT_TRUE(figuresShow(d, "Return 94.9961%")) << d.figures().toStdString();
    EXPECT_NE(custom, d.figures());
}

TEST(PayTableDialog, RowsTakeWholePaysFromNothingToOneHundredThousand)
{
    PayTableDialog d(DEUCES_WILD, writtenPays(DEUCES_WILD));
    for (int r = 0; r < 10; ++r) {
        ASSERT_NE(row(d, r), nullptr) << r;
        EXPECT_EQ(row(d, r)->minimum(), 0);
        EXPECT_EQ(row(d, r)->maximum(), 100000);
    }
    EXPECT_EQ(row(d, 10), nullptr); // Deuces Wild has ten rows
    // 250000 is above the maximum, so the spin box clamps it to 100000.
    row(d, 1)->setValue(250000);
    EXPECT_EQ(row(d, 1)->value(), 100000);
}

} // namespace
