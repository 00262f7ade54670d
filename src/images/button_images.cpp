/*
 * Holds the table of the eight game buttons, finds a game id's index in it, and loads each
 * button's up and pressed pictures, plus the hold button's pair, through the PictureLoader.
 */
#include "images/button_images.h"

#include "cards/games.h"
#include "images/picture_loader.h"

const std::array<GameButton, kGameButtons>& gameButtons()
{
    // The table is built on the first call and shared by every later caller; its order gives the
    // indices that ButtonImages uses.
    static const std::array<GameButton, kGameButtons> buttons{{
        {JACKS_OR_BETTER, "picJacksOrBetter", "JacksOrBetter"},
        {TENS_OR_BETTER, "picTensOrBetter", "TensOrBetter"},
        {BONUS_POKER, "picBonusPoker", "BonusPoker"},
        {DOUBLE_BONUS_POKER, "picDoubleBonusPoker", "2xBonusPoker"},
        {JOKER_POKER, "picJokerPoker", "JokerPoker"},
        {DOUBLE_JOKER_POKER, "picDoubleJokerPoker", "2xJokerPoker"},
        {DEUCES_WILD, "picDeucesWild", "DeucesWild"},
        {DEUCES_AND_JOKER, "picDeucesAndJoker", "2sAndJokers"},
    }};
    return buttons;
}

int gameButtonIndex(int32_t gameId)
{
    const auto& buttons = gameButtons();
    // This is a linear search over the eight entries; an id that is not in the table gives -1.
    for (int i = 0; i < kGameButtons; ++i)
        if (buttons[i].gameId == gameId)
            return i;
    return -1;
}

ButtonImages loadButtonImages(const PictureLoader& loader)
{
    ButtonImages images;
    // Alphabetical by file name, each up picture before its pressed one; the
    // order only decides which file a failure names first.
    static constexpr std::array<int, kGameButtons> kLoadOrder{7, 3, 5, 2, 6, 0, 4, 1};
    for (int i : kLoadOrder) {
        // For example, i = 7 reads buttons/2sAndJokers.gif and then buttons/2sAndJokers-down.gif,
        // and stores them at index 7, so both arrays keep gameButtons() order whatever the load
        // order.
        const QString base = QStringLiteral("buttons/") + QLatin1String(gameButtons()[i].picture);
        images.gameUp[i] = loader.load(base + QStringLiteral(".gif"));
        images.gameDown[i] = loader.load(base + QStringLiteral("-down.gif"));
    }
    // The hold pictures load last, so they are read only after all sixteen game pictures loaded.
    images.holdUp = loader.load(QStringLiteral("buttons/holdbutton-up.gif"));
    images.holdDown = loader.load(QStringLiteral("buttons/holdbutton-down.gif"));
    return images;
}
