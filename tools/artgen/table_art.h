#pragma once
#include <QImage>

class Output;

constexpr int kBackgroundWidth = 869;
constexpr int kBackgroundHeight = 640;
constexpr int kHoldTagWidth = 82;
constexpr int kHoldTagHeight = 30;

// The table's felt with its painted texts, lines and the black band.
// Both at the pixel density `ratio` (1 is the layout's size).
QImage tableBackground(qreal ratio = 1);
// The HOLD tag shown over a held card: black HOLD on a yellow plate.
QImage holdTag(qreal ratio = 1);
// "art/background.gif" and "art/hold.gif".
void generateTableArt(Output& out);
