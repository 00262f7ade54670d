#include "ui/picture_box.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include "ui/table_scale.h"

PictureBox::PictureBox(QWidget* parent, bool sizedToPicture)
    : QWidget(parent), m_sizedToPicture(sizedToPicture)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

bool PictureBox::pictureCovers(double scale) const
{
    // The picture reaches past every edge only when its exact scaled size
    // does: a box rounded up by the zoom keeps a strip the picture misses.
    if (m_picture.isNull() || m_picture.hasAlphaChannel())
        return false;
    const QSizeF shown = m_picture.deviceIndependentSize() * scale;
    return shown.width() >= width() && shown.height() >= height();
}

void PictureBox::updateOpaque()
{
    // A box that paints every one of its pixels spares Qt painting what lies
    // under it (the felt, a frame) first: at high ratios most of a deal's
    // repaint was such overdraw.
    const bool solid = m_background.isValid() && m_background.alpha() == 255;
    setAttribute(Qt::WA_OpaquePaintEvent, solid || pictureCovers(table_scale::scaleOf(this)));
}

void PictureBox::changeEvent(QEvent* event)
{
    // A disabled box looks as an enabled one, so a change of state is no
    // reason to repaint it (QWidget's own handling would). Those who read
    // the screen out are still told.
    if (event->type() == QEvent::EnabledChange) {
#if QT_CONFIG(accessibility)
        QAccessible::State state;
        state.disabled = true;
        QAccessibleStateChangeEvent change(this, state);
        QAccessible::updateAccessibility(&change);
#endif
        return;
    }
    QWidget::changeEvent(event);
}

bool PictureBox::event(QEvent* event)
{
    if (event->type() == QEvent::DynamicPropertyChange)
        updateOpaque(); // the zoom is kept in a property
    return QWidget::event(event);
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    updateOpaque();
}

void PictureBox::setPicture(const QPixmap& picture)
{
    // The same picture again (a held card, a pay table shown anew) changes
    // no pixel: painting it again would only cost time.
    if (picture.cacheKey() == m_picture.cacheKey() && !picture.isNull())
        return;
    m_picture = picture;
    updateOpaque();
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
    updateOpaque();
    update();
}

void PictureBox::setBackground(const QColor& colour)
{
    m_background = colour;
    updateOpaque();
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A zoomed table draws the picture at its written size times the zoom;
    // the picture's own density (picture_loader.h) then maps its pixels one
    // to one onto the screen's where it has enough of them.
    const double scale = table_scale::scaleOf(this);
    // Under a picture that covers the box the background would only be
    // painted over.
    if (m_background.isValid() && !pictureCovers(scale))
        painter.fillRect(rect(), m_background);
    if (m_picture.isNull())
        return;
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
