/*
 * Builds the counters' fixed-pitch 9-point font and the captions' narrow 8-point font.
 */
#include "ui/table_look.h"

#include "ui/table_fonts.h"

namespace table_look {
QFont counterFont()
{
    QFont font = table_fonts::font(table_fonts::kMono, 9);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

QFont captionFont()
{
    return table_fonts::font(table_fonts::kNarrow, 8);
}
} // namespace table_look
