#pragma once
#include <QColor>
#include <QString>
#include <QWidget>
#include <array>

class PictureBox;

// One small hand: a frame whose caption, drawn in its top edge in the caption
// colour, names the hand's result, around five small card pictures.
class SmallHandFrame : public QWidget {
    Q_OBJECT
public:
    // index names the children: pic1_<index> .. pic5_<index>.
    SmallHandFrame(QWidget* parent, int index);

    void setCaption(const QString& caption);
    const QString& caption() const { return m_caption; }
    void setCaptionColour(const QColor& colour);
    const QColor& captionColour() const { return m_captionColour; }
    PictureBox* card(int position) const { return m_cards[position]; } // 0..4
    // The colour of the one-pixel outline under the caption's text.
    static constexpr QColor kCaptionOutline{0, 0, 0};
    // Where the caption's text may go, and the font it is drawn in, in the
    // frame's written pixels (the zoom scales both when the frame is painted).
    QRect captionSpace() const;
    QFont captionFont() const;

protected:
    QSize writtenSize() const;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateCaption();

    QString m_caption;
    QColor m_captionColour{Qt::white};
    std::array<PictureBox*, 5> m_cards{};
};
