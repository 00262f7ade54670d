#include "support/same_picture.h"

#include <QImage>

bool samePicture(const QPixmap& a, const QPixmap& b)
{
    if (a.cacheKey() == b.cacheKey())
        return true; // one picture shared: no need to decode both
    return a.toImage().convertToFormat(QImage::Format_ARGB32) == b.toImage().convertToFormat(QImage::Format_ARGB32);
}
