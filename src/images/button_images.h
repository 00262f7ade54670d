#pragma once
#include <QPixmap>
#include <QString>
#include <array>
#include <cstdint>

class PictureLoader;

// The eight game buttons, in the order the table lays them out and locks
// them: Jacks or Better, Tens or Better, Bonus, Double Bonus, Joker, Double
// Joker, Deuces Wild, Deuces and Joker.
struct GameButton {
    int32_t gameId;
    const char* objectName; // "picJacksOrBetter"
    const char* picture;    // base name under buttons/: "JacksOrBetter" (+ "-down" when pressed)
};
constexpr int kGameButtons = 8;
const std::array<GameButton, kGameButtons>& gameButtons();
// Index into gameButtons() of a game id, or -1.
int gameButtonIndex(int32_t gameId);

// The up and pressed pictures of the game buttons (indexed as gameButtons())
// and of the hold buttons, decoded once at start-up and swapped in by the
// buttons' mouse handlers.
struct ButtonImages {
    std::array<QPixmap, kGameButtons> gameUp;
    std::array<QPixmap, kGameButtons> gameDown;
    QPixmap holdUp;
    QPixmap holdDown;
};

// Loads the eighteen pictures from buttons/. Throws MissingPicture at the
// first file that fails.
ButtonImages loadButtonImages(const PictureLoader& loader);
