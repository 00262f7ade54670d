#pragma once
#include <QImage>
#include <QString>

#include "art/pay_rows.h"

constexpr int kPayTableWidth = 160;
constexpr int kPayTableHeight = 308;

// A title bar with the game's name, then one row per winning hand: the
// category on the left, its five-credit pay on the right. The build's files
// and the window's table of pays the player chose are both drawn here, so
// the two cannot look different.
QImage payTablePicture(const QString& gameName, const std::vector<PayPictureRow>& rows, qreal ratio = 1);
