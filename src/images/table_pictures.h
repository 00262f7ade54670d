#pragma once
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "images/picture_loader.h"

// The table's other pictures, decoded once at start-up: the felt, the large
// card back and the HOLD tag the window is built with, the window icon, the
// small hands' card back, the eight pay tables and the result banners of
// every category a pay table names. A play then reads no file at all.
class TablePictures {
public:
    explicit TablePictures(PictureLoader loader) : m_loader(std::move(loader)) {}

    // Throws MissingPicture at the first file that fails.
    void loadDesign();     // background, card back, HOLD tag, icon
    void loadSmallCardBack();
    void loadPayTables();  // PayTables/<folder>/5pay.gif per game
    void loadBanners();    // Cards/<category>.gif per category in any pay table

    const QPixmap& background() const { return m_background; }
    const QPixmap& cardBack() const { return m_cardBack; }
    const QPixmap& holdTag() const { return m_holdTag; }
    const QPixmap& smallCardBack() const { return m_smallCardBack; }
    const QIcon& icon() const { return m_icon; }
    // By the game's pay-table folder, "PayTables/JacksOrBetterPays/"; a null
    // pixmap for a folder that is no game's.
    QPixmap payTable(std::string_view folder) const;
    // The banner of a category text; a category no pay table names is read
    // from its file on first use. A null pixmap when there is none.
    QPixmap banner(std::string_view category);

    // The density the pictures are read for (picture_loader.h): whatever is
    // loaded already is read again for the new ratio (the icon keeps its own
    // sizes). Throws MissingPicture.
    void setRatio(double ratio);
    // Every picture loaded, in an order that setRatio() keeps: the window
    // swaps what its boxes show for the same picture at the new ratio.
    std::vector<QPixmap> loaded() const;
    double ratio() const { return m_loader.ratio(); }

private:
    // Decodes every picture above on worker threads, ahead of its load.
    void prefetchAll() const;

    PictureLoader m_loader;
    QPixmap m_background, m_cardBack, m_holdTag, m_smallCardBack;
    QIcon m_icon;
    std::map<std::string, QPixmap, std::less<>> m_payTables;
    std::map<std::string, QPixmap, std::less<>> m_banners;
    bool m_designLoaded = false;
};
