#pragma once
#include <QColor>
#include <QPixmap>
#include <QWidget>

// A borderless picture box: draws its picture unscaled from the top-left
// corner, clipped to the box, over an optional background colour. A box that
// is sized to its picture takes the size of every picture put into it,
// keeping its top-left corner. Unlike a QLabel it draws a disabled picture
// exactly as an enabled one; a disabled box gets no mouse events.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent, bool sizedToPicture = false);

    void setPicture(const QPixmap& picture);
    // The same picture at another density: shown at once, the box's size kept
    // (a banner box set smaller than its picture stays so).
    void swapDensity(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }
    void setBackground(const QColor& colour);
    // On: the second press of a double-click is no click (pressed and
    // released still come), so a double-click clicks once. Off (the
    // default): it clicks twice.
    void setDoubleClickIsOneClick(bool on) { m_doubleClickIsOneClick = on; }

signals:
    void pressed();  // any mouse button goes down on the box
    void released(); // that button comes up again
    void clicked();  // a left press and release, the release over the box

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Whether the picture, drawn at the zoom scale, covers every pixel.
    bool pictureCovers(double scale) const;
    void updateOpaque();

    QPixmap m_picture;
    QColor m_background;
    bool m_sizedToPicture;
    bool m_leftDown = false;
    bool m_doubleClickIsOneClick = false;
};
