#include "ui/small_hand_frame.h"

#include <QPainter>
#include <cmath>
#include <limits>

#include "ui/picture_box.h"
#include "ui/table_fonts.h"
#include "ui/table_look.h"
#include "ui/table_scale.h"

SmallHandFrame::SmallHandFrame(QWidget* parent, int index) : QWidget(parent)
{
    // paintEvent() fills the whole frame: nothing under it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(QStringLiteral("frmSmallHand_%1").arg(index));
    for (int n = 0; n < 5; ++n) {
        auto* pic = new PictureBox(this);
        pic->setObjectName(QStringLiteral("pic%1_%2").arg(n + 1).arg(index));
        table_scale::place(pic, QRect(8 + 16 * n, 16, 17, 33));
        m_cards[n] = pic;
    }
}

void SmallHandFrame::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    updateCaption();
}

void SmallHandFrame::setCaptionColour(const QColor& colour)
{
    if (colour == m_captionColour)
        return;
    m_captionColour = colour;
    updateCaption();
}

void SmallHandFrame::updateCaption()
{
    // Only the caption's band changes: the cards below it repaint when their
    // own pictures change, which at a draw is far fewer of them. One device
    // pixel more covers the zoom's rounding.
    const double scale = table_scale::scaleOf(this);
    update(QRect(0, 0, width(), int(std::ceil(captionSpace().height() * scale)) + 1));
}

QRect SmallHandFrame::captionSpace() const
{
    // From 6 px in to 6 px short of the right edge, 2 px of felt before the text.
    const QFontMetrics metrics(table_look::captionFont());
    return QRect(8, 0, writtenSize().width() - 14, metrics.height());
}

QFont SmallHandFrame::captionFont() const
{
    // The longest names ("Four of a Kind - 5 to K") take a pixel less rather
    // than lose their last letters; the colours stay as they are.
    return table_fonts::fitted(table_look::captionFont(), m_caption,
                               {captionSpace().width(), std::numeric_limits<int>::max()}, 8);
}

namespace {
// The pixels a one-pixel pen's drawRect() covers, as four filled strips: the
// same pixels at 1x, and at any other ratio or zoom far cheaper than
// stroking a scaled pen.
void outline(QPainter& painter, const QRect& r, const QColor& colour)
{
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    painter.fillRect(x, y, w + 1, 1, colour);
    painter.fillRect(x, y + h, w + 1, 1, colour);
    painter.fillRect(x, y + 1, 1, h - 1, colour);
    painter.fillRect(x + w, y + 1, 1, h - 1, colour);
}
} // namespace

QSize SmallHandFrame::writtenSize() const
{
    const QRect written = table_scale::written(this);
    return written.isValid() ? written.size() : size();
}

void SmallHandFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), table_look::kFelt);
    // The frame is drawn in its written pixels; a zoomed table scales them.
    const double scale = table_scale::scaleOf(this);
    if (scale != 1.0)
        painter.scale(scale, scale);
    const int width = writtenSize().width();
    const int height = writtenSize().height();

    // The border runs through the middle of the caption's line, etched: a dark
    // line with a light one beside it.
    const QRect space = captionSpace();
    const int top = space.height() / 2;
    const QRect outer(0, top, width - 2, height - top - 2);
    outline(painter, outer, QColor(128, 128, 128));
    outline(painter, outer.translated(1, 1), Qt::white);

    if (m_caption.isEmpty())
        return;
    const QFont font = captionFont();
    const QFontMetrics metrics(font);
    const int textWidth = std::min(metrics.horizontalAdvance(m_caption), space.width());
    const QRect textRect(space.left(), 0, textWidth, space.height());
    painter.fillRect(textRect.adjusted(-2, 0, 2, 0), table_look::kFelt);
    painter.setFont(font);
    // A dark outline one pixel wide under the text: the brightest colours
    // read on the felt anyway, but the red of a Flush does not without it.
    painter.setClipRect(textRect.adjusted(-1, 0, 1, 0));
    painter.setPen(kCaptionOutline);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0)
                painter.drawText(textRect.translated(dx, dy), Qt::AlignLeft | Qt::AlignVCenter, m_caption);
    painter.setPen(m_captionColour);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, m_caption);
}
