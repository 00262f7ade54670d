#pragma once
#include <QPixmap>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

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
    // init() in two halves, so the window can show itself while the 108
    // files decode: startInit() throws MissingPicture for the first file
    // that is not there and leaves the decoding to worker threads; finish()
    // waits for them and makes the pictures, throwing MissingPicture (once)
    // for the first file that could not be decoded. Nothing to finish is no error.
    void startInit(const Deck& deck);
    void finish();
    // A slot's pictures; while they are still decoding, they wait for them.
    // A picture that could not be decoded is null here (finish() tells it).
    const QPixmap& getImage(int16_t index) const
    {
        settle();
        return cardImages.at(index);
    }
    const QPixmap& getSmallImage(int16_t index) const
    {
        settle();
        return smallCardImages.at(index);
    }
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
    // Throws MissingPicture for the first picture of the slots that has no file.
    void checkFiles(const Deck& deck, int first, int count) const;
    // Makes the pictures the background decoded, keeping the first failure.
    void settle() const;

    PictureLoader m_loader;
    // Filled by settle() from a const getter too: the pictures are the same
    // whether they were waited for at start-up or at the first deal.
    mutable std::array<QPixmap, kSlots> cardImages;
    mutable std::array<QPixmap, kSlots> smallCardImages;
    // The card of each slot whose pictures are still decoding (startInit),
    // empty when none.
    mutable std::vector<cCard> m_pending;
    mutable std::optional<MissingPicture> m_failure;
    bool m_loaded = false;
};
