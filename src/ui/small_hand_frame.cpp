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
// Device pixels a line one written pixel wide takes: the written pixel's own
// at a whole ratio, and at any other (1.5) the whole number below it, so the
// line is one colour and as thick on every side rather than 1 here and 2
// there.
int lineWidth(double ratio)
{
    return std::max(1, int(std::floor(ratio + 1e-9)));
}

// Where the etched border's four bands start across one direction, in device
// pixels: the outer line and the inner one beside it at the near side, and
// at the far side the line drawn at written pixel far and the one after it.
// Each band is line pixels wide and starts at a whole device pixel.
struct Bands {
    int nearOuter, nearInner, farFirst, farSecond;
};

Bands bands(int nearWritten, int farWritten, double ratio, int line, int deviceLength)
{
    const int nearAt = int(std::lround(nearWritten * ratio));
    // Never past the frame's last whole device pixel.
    const int farAt = std::min(int(std::lround(farWritten * ratio)), deviceLength - 2 * line);
    return {nearAt, nearAt + line, farAt, farAt + line};
}

// A one-written-pixel outline as four filled strips, in device pixels: the
// pixels a one-pixel pen's drawRect() covers at a whole ratio, far cheaper
// than stroking a scaled pen. left..right and top..bottom are band starts.
void outline(QPainter& painter, int left, int top, int right, int bottom, int line, const QColor& colour)
{
    painter.fillRect(left, top, right + line - left, line, colour);
    painter.fillRect(left, bottom, right + line - left, line, colour);
    painter.fillRect(left, top + line, line, bottom - top - line, colour);
    painter.fillRect(right, top + line, line, bottom - top - line, colour);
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
    const double scale = table_scale::scaleOf(this);
    const int width = writtenSize().width();
    const int height = writtenSize().height();
    const QRect space = captionSpace();

    // The border runs through the middle of the caption's line, etched: a dark
    // line with a light one beside it. Drawn in device pixels, each line a
    // whole number of them, at the written pixels' places.
    const double deviceRatio = devicePixelRatioF();
    const double ratio = deviceRatio * scale;
    const int line = lineWidth(ratio);
    const int top = space.height() / 2;
    const Bands across = bands(0, width - 2, ratio, line, int(std::floor(this->width() * deviceRatio + 1e-9)));
    const Bands down = bands(top, height - 2, ratio, line, int(std::floor(this->height() * deviceRatio + 1e-9)));
    painter.save();
    painter.scale(1 / deviceRatio, 1 / deviceRatio);
    outline(painter, across.nearOuter, down.nearOuter, across.farFirst, down.farFirst, line, QColor(128, 128, 128));
    outline(painter, across.nearInner, down.nearInner, across.farSecond, down.farSecond, line, Qt::white);
    painter.restore();

    // The caption is drawn in its written pixels; a zoomed table scales them.
    if (scale != 1.0)
        painter.scale(scale, scale);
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
    // Text is smoothed at every ratio anyway, so unlike the border this one
    // stays a written pixel wide.
    painter.setClipRect(textRect.adjusted(-1, 0, 1, 0));
    painter.setPen(kCaptionOutline);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0)
                painter.drawText(textRect.translated(dx, dy), Qt::AlignLeft | Qt::AlignVCenter, m_caption);
    painter.setPen(m_captionColour);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, m_caption);
}
