#include "ui/table_look.h"

namespace table_look {
QFont counterFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(12); // 9 points at 96 dpi
    return font;
}

QFont interfaceFont(const QFont& base)
{
    QFont font(base);
    font.setPointSize(8);
    return font;
}
} // namespace table_look
