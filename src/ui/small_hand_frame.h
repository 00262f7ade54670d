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
    // Where the caption's text may go, and the font it is drawn in.
    QRect captionSpace() const;
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    QColor m_captionColour{Qt::white};
    std::array<PictureBox*, 5> m_cards{};
};
