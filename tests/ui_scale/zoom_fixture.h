#pragma once
// A table to zoom: what a zoom must not lose, and a play that leaves results
// on the table.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "support/table_fixture.h"
#include "ui/main_window_layout.h"
#include "ui/picture_box.h"
#include "ui/small_hand_frame.h"

class ZoomTest : public TableTest {
protected:
    void pressZoom(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(&window(), key, modifiers);
    }
    // What the table shows that a zoom must not lose.
    struct Shown {
        QString credits, lastWin, bet, speed, sound;
        std::string folder;
        QStringList captions;
        bool banner;
        bool operator==(const Shown&) const = default;
    };
    Shown shown()
    {
        Shown s{label("lblCredits")->text(), label("lblLastWin")->text(), label("lblBet")->text(),
                button("cmdSpeed")->text(), child<QComboBox>("cboPlaySounds")->currentText(),
                std::string(window().payTableFolder()), {}, picture("hand1Results")->isVisible()};
        for (int k = 0; k < kSmallHands; ++k)
            s.captions << frame(k)->caption();
        return s;
    }
    // A play with results on the table, the large hand a winner.
    void playAWinningHand()
    {
        fastest();
        clickButton("cmdSpeed"); // speed 200 after 0, then back: the speed is part of what is kept
        clickButton("cmdSpeed");
        fastest();
        for (uint64_t seed = 1; seed < 60; ++seed) {
            clickButton("cmdMaxBet");
            ASSERT_TRUE(waitUntil([this] { return model().play().dealt(); }));
            for (int p = 0; p < 5; ++p)
                click(picture(QStringLiteral("hand1_%1").arg(p)));
            drawAndWait();
            if (model().lastOutcome().largeCategory != Category::None)
                return;
        }
        FAIL() << "no winning large hand in 60 plays";
    }
};
