#pragma once
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include "analysis/hold_analysis.h"
#include "settings/advisor_values.h"
#include "support/table_fixture.h"
#include "ui/advisor_window.h"
#include "ui/picture_box.h"

// The table with its advisor, over the table's own test fixture.
class AdvisorTest : public TableTest {
protected:
    // Max Bet, then waits until the advisor has ranked the deal.
    void dealAndWait()
    {
        clickButton("cmdMaxBet");
        ASSERT_TRUE(model().play().dealt());
        ASSERT_TRUE(waitUntil([this] { return advisor().ranking().has_value(); }));
    }

    std::array<int16_t, 5> dealt()
    {
        std::array<int16_t, 5> cards{};
        std::copy_n(model().play().largeHand().begin(), 5, cards.begin());
        return cards;
    }

    // Holds exactly the positions of mask by clicking the cards.
    void hold(uint8_t mask)
    {
        for (int p = 0; p < 5; ++p)
            if (model().play().isHeld(p) != bool(mask & (1u << p)))
                click(picture(QStringLiteral("hand1_%1").arg(p)));
    }

    QTreeWidget* holdList() { return advisor().findChild<QTreeWidget*>(QStringLiteral("holdList")); }
    QString advisorText(const char* label)
    {
        auto* l = advisor().findChild<QLabel*>(QLatin1String(label));
        EXPECT_NE(l, nullptr) << label;
        return l ? l->text() : QString();
    }
};
