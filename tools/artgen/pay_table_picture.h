#pragma once
#include <QImage>
#include <QString>

#include "pay_rows.h"

class Output;

constexpr int kPayTableWidth = 160;
constexpr int kPayTableHeight = 308;

// A title bar with the game's name, then one row per winning hand: the
// category on the left, its five-credit pay on the right.
QImage payTablePicture(const QString& gameName, const std::vector<PayPictureRow>& rows, qreal ratio = 1);
// "PayTables/<folder>/5pay.gif" and its row record "5pay.txt" for each game.
void generatePayTables(Output& out);
