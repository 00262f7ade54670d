#include "images/card_manager.h"


namespace {
QString fileName(const cCard& card)
{
    return QString::fromStdString(card.toString()) + QStringLiteral(".gif");
}

QString largePath(const cCard& card)
{
    return QStringLiteral("Cards/") + fileName(card);
}

QString smallPath(const cCard& card)
{
    return QStringLiteral("Cards/small cards/") + fileName(card);
}
} // namespace

QPixmap cCardManager::largePicture(const cCard& card) const
{
    return m_loader.load(largePath(card));
}

QPixmap cCardManager::smallPicture(const cCard& card) const
{
    return m_loader.load(smallPath(card));
}

void cCardManager::prefetch(const Deck& deck, int first, int count) const
{
    QStringList paths;
    for (int i = first; i < first + count; ++i)
        paths << largePath(deck[i]) << smallPath(deck[i]);
    m_loader.prefetch(paths);
}

void cCardManager::init(const Deck& deck)
{
    // Decoding the 108 files dominates the start at high densities: workers
    // do it, and the loads below, in their order, still name the first missing file.
    prefetch(deck, 0, kSlots);
    for (int i = 0; i < kSlots; ++i) {
        cardImages[i] = largePicture(deck[i]);
        smallCardImages[i] = smallPicture(deck[i]);
    }
    m_loaded = true;
}

void cCardManager::setRatio(double ratio, const Deck& deck)
{
    m_loader.setRatio(ratio);
    if (m_loaded)
        init(deck);
}

void cCardManager::reloadDeuces(const Deck& deck)
{
    prefetch(deck, kFirstDeuce, 4);
    for (int i = kFirstDeuce; i < kFirstDeuce + 4; ++i)
        cardImages[i] = largePicture(deck[i]);
    for (int i = kFirstDeuce; i < kFirstDeuce + 4; ++i)
        smallCardImages[i] = smallPicture(deck[i]);
}
