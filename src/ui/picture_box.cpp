#include "ui/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/table_scale.h"

PictureBox::PictureBox(QWidget* parent, bool sizedToPicture)
    : QWidget(parent), m_sizedToPicture(sizedToPicture)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    if (m_sizedToPicture && !picture.isNull()) {
        // The written size is the picture's 1x size, whatever its density.
        const QSize size = picture.deviceIndependentSize().toSize();
        if (table_scale::written(this).isValid())
            table_scale::setWrittenSize(this, size);
        else
            resize(table_scale::scaled(size, table_scale::scaleOf(this)));
    }
    update();
}

void PictureBox::swapDensity(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void PictureBox::setBackground(const QColor& colour)
{
    m_background = colour;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_background.isValid())
        painter.fillRect(rect(), m_background);
    if (m_picture.isNull())
        return;
    // A zoomed table draws the picture at its written size times the zoom;
    // the picture's own density (picture_loader.h) then maps its pixels one
    // to one onto the screen's where it has enough of them.
    const double scale = table_scale::scaleOf(this);
    if (scale != 1.0) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
    }
    painter.drawPixmap(0, 0, m_picture);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
    emit pressed();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    emit released();
    if (event->button() == Qt::LeftButton && m_leftDown) {
        m_leftDown = false;
        if (rect().contains(event->position().toPoint()))
            emit clicked();
    }
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_doubleClickIsOneClick) {
        QWidget::mouseDoubleClickEvent(event); // a press like any other
        return;
    }
    // The press still shows; its release clicks nothing (m_leftDown stays false).
    m_leftDown = false;
    emit pressed();
}
