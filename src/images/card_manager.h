#pragma once
#include <QPixmap>
#include <QString>
#include <array>
#include <cstdint>

#include "cards/game_state.h"
#include "images/picture_loader.h"

// The card-picture cache: a large and a small picture per deck slot 0..53,
// decoded once, so a deal only hands out pictures already in memory. QPixmap
// is shared on copy, so many picture boxes show one decoded picture.
class cCardManager {
public:
    explicit cCardManager(PictureLoader loader) : m_loader(std::move(loader)) {}

    // Loads both pictures of every slot, large 0, small 0, large 1, ... Throws
    // MissingPicture at the first file that fails; earlier ones stay loaded.
    void init(const Deck& deck);
    const QPixmap& getImage(int16_t index) const { return cardImages.at(index); }
    const QPixmap& getSmallImage(int16_t index) const { return smallCardImages.at(index); }
    // Reloads slots 48..51 from the deuces' current text codes (2x or 16x):
    // the four large pictures first, then the four small ones.
    void reloadDeuces(const Deck& deck);
    // The density the pictures are read for (picture_loader.h): every slot
    // already loaded is read again for the new ratio, from the deck's current
    // codes. Throws MissingPicture like init().
    void setRatio(double ratio, const Deck& deck);
    double ratio() const { return m_loader.ratio(); }

    static constexpr int kSlots = 54; // slot 54 never holds a card, so it has no picture

private:
    QPixmap largePicture(const cCard& card) const;
    QPixmap smallPicture(const cCard& card) const;
    // Decodes both pictures of slots first .. first+count-1 on worker threads.
    void prefetch(const Deck& deck, int first, int count) const;

    PictureLoader m_loader;
    std::array<QPixmap, kSlots> cardImages;
    std::array<QPixmap, kSlots> smallCardImages;
    bool m_loaded = false;
};
