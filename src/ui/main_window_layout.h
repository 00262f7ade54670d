#pragma once
#include <QSize>
#include <array>

#include "table/table_constants.h"

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;
class PictureBox;
class SmallHandFrame;

// Every control of the table, by its name; arrays by index.
struct TableWidgets {
    std::array<PictureBox*, 5> hand1{};
    std::array<PictureBox*, 5> picHold{};
    std::array<PictureBox*, 5> cmdHold{};
    PictureBox* hand1Results = nullptr;
    PictureBox* picPayTable = nullptr;
    std::array<PictureBox*, 8> gameButtons{}; // in the order of gameButtons()
    std::array<SmallHandFrame*, kSmallHands> frmSmallHand{};
    QLabel* lblBet = nullptr;
    QLabel* lblLastWin = nullptr;
    QLabel* lblCredits = nullptr;
    QComboBox* cboPlaySounds = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdCashOut = nullptr;
    QPushButton* cmdAbout = nullptr;
    QPushButton* cmdSpeed = nullptr;
    QPushButton* cmdMaxBet = nullptr;
    QPushButton* cmdDeal = nullptr;
    QPushButton* cmdBetOne = nullptr;
    QPushButton* cmdTest = nullptr;
};

// Builds the table's design state on a fixed 869 x 641 window: every control
// at its pixel place and size, with its name, look and caption. Pictures come
// later, from the picture files.
TableWidgets buildTableLayout(QWidget* window);

// The window's written size, at zoom 100.
inline constexpr QSize kTableSize{869, 641};

// The player's zoom: the window and every control at its written geometry
// times scale (each value rounded, see table_scale.h), fonts likewise, and the
// painted controls drawing at that scale. Scale 1 is the layout as written.
void applyTableZoom(QWidget* window, double scale);
