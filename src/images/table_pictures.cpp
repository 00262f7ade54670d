/*
 * Loads and holds the table's fixed pictures through one PictureLoader: the felt, card back and
 * HOLD tag, the icon, the small card back, one pay table per game and a banner per category that
 * any pay table names. loadDesign() first prefetches all of these except the icons on worker
 * threads, so the later loads at the same ratio find them decoded. setRatio() moves the loader to
 * a new ratio and reloads only what was already loaded. loaded() lists the pictures in an order
 * that reload keeps, so the window can swap each one for its new copy.
 */
#include "images/table_pictures.h"

#include "cards/games.h"
#include "cashier/cashier.h"
#include "eval/category.h"
#include "images/picture_loader.h"

#include <algorithm>

namespace {
QString bannerPath(std::string_view category)
{
    return QStringLiteral("Cards/") + QString::fromUtf8(category.data(), qsizetype(category.size())) +
           QStringLiteral(".gif");
}

QString payTablePath(std::string_view folder)
{
    // The folder is joined as it stands, so it needs its trailing '/':
    // "PayTables/JacksOrBetterPays/" gives "PayTables/JacksOrBetterPays/5pay.gif".
    return QString::fromUtf8(folder.data(), qsizetype(folder.size())) + QStringLiteral("5pay.gif");
}

QString iconPath(int size)
{
    return QStringLiteral("art/icons/%1.png").arg(size);
}

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// The categories with a banner read at start-up: every one a pay table names.
std::vector<std::string_view> bannerCategories()
{
    // Categories are collected in first-seen order over the games and their rows, each text once
    // and empty texts skipped, so prefetchAll() and loadBanners() walk the same list.
    std::vector<std::string_view> categories;
    for (const GameInfo& game : allGames())
        for (const PayRow& row : ::payTable(game.id)) {
            const std::string_view text = categoryText(row.category);
            if (!text.empty() && std::find(categories.begin(), categories.end(), text) == categories.end())
                categories.push_back(text);
        }
    return categories;
}
} // namespace

void TablePictures::prefetchAll() const
{
    // These are the paths the load methods read at the loader's ratio; the icons are left out
    // because they are read at ratio 1, a different cache key.
    QStringList paths{QStringLiteral("art/background.gif"), QStringLiteral("Cards/card-back.gif"),
                      QStringLiteral("art/hold.gif"), QStringLiteral("Cards/small cards/small-card-backs.gif")};
    for (const GameInfo& game : allGames())
        paths << payTablePath(game.payTableFolder);
    for (std::string_view category : bannerCategories())
        paths << bannerPath(category);
    m_loader.prefetch(paths);
}

void TablePictures::loadDesign()
{
    // Everything the start-up loads from here on, decoded at once on workers
    // rather than one file after another; loading below stays in its order.
    prefetchAll();
    m_background = m_loader.load(QStringLiteral("art/background.gif"));
    m_cardBack = m_loader.load(QStringLiteral("Cards/card-back.gif"));
    m_holdTag = m_loader.load(QStringLiteral("art/hold.gif"));
    m_designLoaded = true;
    // The icon's own sizes, 16 to 256 pixels, are its densities: the
    // desktop takes the size it needs, so none is read at the table's ratio.
    QIcon icon;
    // At ratio 1 the icons are keyed at 1000, and setRatio() does not reload them.
    for (int size : kIconSizes)
        icon.addPixmap(m_loader.load(iconPath(size), 1.0));
    m_icon = icon;
}

void TablePictures::loadSmallCardBack()
{
    m_smallCardBack = m_loader.load(QStringLiteral("Cards/small cards/small-card-backs.gif"));
}

void TablePictures::loadPayTables()
{
    for (const GameInfo& game : allGames()) {
        const std::string_view folder = game.payTableFolder;
        // Pay tables load in allGames() order, so the first missing one is the one named.
        m_payTables[std::string(folder)] = m_loader.load(payTablePath(folder));
    }
}

QPixmap TablePictures::payTable(std::string_view folder) const
{
    auto it = m_payTables.find(folder);
    return it == m_payTables.end() ? QPixmap() : it->second;
}

void TablePictures::loadBanners()
{
    for (std::string_view text : bannerCategories())
        if (m_banners.find(text) == m_banners.end())
            m_banners.emplace(std::string(text), m_loader.load(bannerPath(text)));
}

QPixmap TablePictures::banner(std::string_view category)
{
    if (category.empty())
        return {};
    auto it = m_banners.find(category);
    if (it != m_banners.end())
        return it->second;
    QPixmap picture;
    // Here a missing file is no error, unlike in the load methods.
    try {
        picture = m_loader.load(bannerPath(category));
    } catch (const MissingPicture&) {
        // No banner for this category: the large hand simply shows none.
    }
    // The null pixmap is kept as well, so a category without a banner costs one failed read rather
    // than one per call.
    m_banners.emplace(std::string(category), picture);
    return picture;
}

void TablePictures::setRatio(double ratio)
{
    m_loader.setRatio(ratio);
    // The prefetch runs first so the reloads below find their files decoded in parallel; pictures
    // already read at this ratio come straight from the loader's cache.
    if (m_designLoaded)
        prefetchAll();
    if (m_designLoaded) {
        m_background = m_loader.load(QStringLiteral("art/background.gif"));
        m_cardBack = m_loader.load(QStringLiteral("Cards/card-back.gif"));
        m_holdTag = m_loader.load(QStringLiteral("art/hold.gif"));
    }
    // A group is reloaded only if it was loaded before, judged by a non-null pixmap or a non-empty
    // map. If a load throws, the groups after it stay at the old ratio.
    if (!m_smallCardBack.isNull())
        loadSmallCardBack();
    if (!m_payTables.empty())
        loadPayTables();
    for (auto& [category, picture] : m_banners)
        if (!picture.isNull())
            picture = m_loader.load(bannerPath(category));
}

std::vector<QPixmap> TablePictures::loaded() const
{
    // The order is the four single pictures, then pay tables and banners in key order. setRatio()
    // only replaces values, never adding or removing keys, so the order holds across ratios.
    std::vector<QPixmap> pictures{m_background, m_cardBack, m_holdTag, m_smallCardBack};
    for (const auto& entry : m_payTables)
        pictures.push_back(entry.second);
    for (const auto& entry : m_banners)
        pictures.push_back(entry.second);
    return pictures;
}
