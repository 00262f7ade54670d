#pragma once
#include <QColor>
#include <QFont>
#include <QString>

// The table's fixed colours, fonts and title.
namespace table_look {
inline const QString kTitle = QStringLiteral("Brisko Vantoro Poker 2.1");
inline const QColor kFelt(0, 76, 7);
inline const QColor kGameButtonGrey(64, 64, 64);
// The three counters (bet, last win, balance): red on white in a small
// fixed-pitch font that keeps up to eight digits within 65 x 13 px at 9 points.
QFont counterFont();
// The small hands' captions: a narrow face of the interface font's family, so
// the longest category names fit a 97-pixel frame at 8 points.
QFont captionFont();
} // namespace table_look
