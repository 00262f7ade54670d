#pragma once
#include <QFont>
#include <QRect>
#include <QSize>

class QWidget;

// The table's layout is written for one scale (the 869 x 641 window at
// zoom 100); the player's zoom multiplies it. Every control keeps the
// geometry and font size it was written with, so a zoom can be set, and set
// back, any number of times without rounding creeping in: each scaled value
// is round(written x scale), from the written value, never from the last
// scaled one.
namespace table_scale {

QRect scaled(const QRect& written, double scale);
QSize scaled(const QSize& written, double scale);

// Gives the control its written geometry and places it at the current
// scale of its window (1 until rescale() says otherwise).
void place(QWidget* control, const QRect& written);
// A new written size, the written position kept (a box sized to its picture).
void setWrittenSize(QWidget* control, const QSize& written);
// The written geometry; an invalid rect when the control has none.
QRect written(const QWidget* control);

// Gives the control its written font (sized in pixels) at the current scale.
void setWrittenFont(QWidget* control, const QFont& written);

// The scale the control was last laid out at; 1 for one never rescaled.
double scaleOf(const QWidget* control);

// Lays out root and every control under it that has a written geometry or
// font at scale: geometry, font pixel size, and the scale a control paints at.
void rescale(QWidget* root, double scale);

// The table's other windows (its dialogs, message boxes, the About box, the
// advisor) follow the zoom too: what they were built with is taken as
// written the first time, then fonts, and the geometry of what they place by
// hand, are that times scale. A window never zoomed is left exactly alone at
// scale 1.
void zoomWindow(QWidget* window, double scale);

} // namespace table_scale
