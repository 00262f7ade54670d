#pragma once
#include <QImage>
#include <QStringList>

class Output;

constexpr int kGameButtonWidth = 65;
constexpr int kGameButtonHeight = 48;
constexpr int kHoldButtonWidth = 56;
constexpr int kHoldButtonHeight = 32;

// A grey rounded button with its lettering, one line per entry, raised or
// pressed in.
QImage gameButton(const QStringList& lines, bool pressed, qreal ratio = 1);
QImage holdButton(bool pressed, qreal ratio = 1);
// The eight game buttons and the HOLD button, up and pressed, in "buttons/".
void generateButtons(Output& out);
