#include "ui/counter_label.h"

#include <QPainter>
#include <limits>

#include "ui/table_fonts.h"

QFont CounterLabel::drawnFont() const
{
    // Only the width counts: the digits' ink stays inside the 13-pixel box
    // even where the font's line is taller.
    return table_fonts::fitted(font(), text(), {width(), std::numeric_limits<int>::max()}, 6);
}

void CounterLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(drawnFont());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), static_cast<int>(alignment()), text());
}
