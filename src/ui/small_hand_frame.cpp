#include "ui/small_hand_frame.h"

#include <QPainter>

#include "ui/picture_box.h"
#include "ui/table_look.h"

SmallHandFrame::SmallHandFrame(QWidget* parent, int index) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSmallHand_%1").arg(index));
    for (int n = 0; n < 5; ++n) {
        auto* pic = new PictureBox(this);
        pic->setObjectName(QStringLiteral("pic%1_%2").arg(n + 1).arg(index));
        pic->setGeometry(8 + 16 * n, 16, 17, 33);
        m_cards[n] = pic;
    }
}

void SmallHandFrame::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void SmallHandFrame::setCaptionColour(const QColor& colour)
{
    if (colour == m_captionColour)
        return;
    m_captionColour = colour;
    update();
}

void SmallHandFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), table_look::kFelt);

    const QFontMetrics metrics(font());
    // The border runs through the middle of the caption's line, etched: a dark
    // line with a light one beside it.
    const int top = metrics.height() / 2;
    const QRect outer(0, top, width() - 2, height() - top - 2);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(outer);
    painter.setPen(Qt::white);
    painter.drawRect(outer.translated(1, 1));

    if (m_caption.isEmpty())
        return;
    const int left = 6;
    const int maxWidth = width() - 2 * left;
    const QString text = m_caption;
    const int textWidth = std::min(metrics.horizontalAdvance(text) + 4, maxWidth);
    const QRect captionRect(left, 0, textWidth, metrics.height());
    painter.fillRect(captionRect, table_look::kFelt);
    painter.setPen(m_captionColour);
    painter.setClipRect(captionRect);
    painter.drawText(captionRect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
}
