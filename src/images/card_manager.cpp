#include "images/card_manager.h"


namespace {
QString fileName(const cCard& card)
{
    return QString::fromStdString(card.toString()) + QStringLiteral(".gif");
}
} // namespace

QPixmap cCardManager::largePicture(const cCard& card) const
{
    return m_loader.load(QStringLiteral("Cards/") + fileName(card));
}

QPixmap cCardManager::smallPicture(const cCard& card) const
{
    return m_loader.load(QStringLiteral("Cards/small cards/") + fileName(card));
}

void cCardManager::init(const Deck& deck)
{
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
    for (int i = kFirstDeuce; i < kFirstDeuce + 4; ++i)
        cardImages[i] = largePicture(deck[i]);
    for (int i = kFirstDeuce; i < kFirstDeuce + 4; ++i)
        smallCardImages[i] = smallPicture(deck[i]);
}
