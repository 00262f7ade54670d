#pragma once
#include <QImage>

class Output;

// Card pictures. `value` and `suit` as the deck holds them: values 1..13 with
// suits 1..4, 16 with suits 1..4 for a wild deuce, 15 and 16 with suit 14 for
// the two jokers.
constexpr int kLargeCardWidth = 93;  // as the large hand's picture boxes
constexpr int kLargeCardHeight = 136;
constexpr int kLargeBackWidth = 94;  // the back in the window's first look
constexpr int kLargeBackHeight = 137;
constexpr int kSmallCardWidth = 17;
constexpr int kSmallCardHeight = 33;

// Each at the pixel density `ratio` (1 is the layout's size).
QImage largeFace(int value, int suit, qreal ratio = 1);
QImage smallFace(int value, int suit, qreal ratio = 1);
QImage largeBack(qreal ratio = 1);
QImage smallBack(qreal ratio = 1);

// Every card name the deck can take, in "Cards/" and "Cards/small cards/",
// and both backs.
void generateCards(Output& out);
