#pragma once
#include <QPixmap>

// Whether two pictures show the same pixels, whatever their storage format.
bool samePicture(const QPixmap& a, const QPixmap& b);
