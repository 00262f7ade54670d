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
// fixed-pitch font that keeps four to six digits within 65 x 13 px.
QFont counterFont();
// The window's standard 8-point interface font.
QFont interfaceFont(const QFont& base);
} // namespace table_look
