#pragma once
#include <QImage>

class Output;

constexpr int kBackgroundWidth = 869;
constexpr int kBackgroundHeight = 640;
constexpr int kHoldTagWidth = 82;
constexpr int kHoldTagHeight = 30;

// The table's felt with its painted texts, lines and the black band.
QImage tableBackground();
// The HOLD tag shown over a held card: black HOLD on a yellow plate.
QImage holdTag();
// "art/background.gif" and "art/hold.gif".
void generateTableArt(Output& out);
