#pragma once
#include <QLabel>

// One of the three counters (bet, last win, balance): red on white, centred,
// in the fixed-pitch counter font. A number too long for the 65-pixel box at
// that size (a ten-digit balance, a negative one) is drawn a size smaller
// rather than cut off at both ends.
class CounterLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The font the current text is drawn in.
    QFont drawnFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
