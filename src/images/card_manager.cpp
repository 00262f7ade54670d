/*
 * Finds each card's pictures from its text code plus .gif, under Cards/ for the large one and
 * Cards/small cards/ for the small one, and fills the two slot arrays. init() loads everything at
 * once. startInit() instead records the pending cards and leaves decoding to workers; settle(),
 * called by the getters or by finish(), then makes the pictures and keeps the first MissingPicture
 * for finish() to throw.
 */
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
    m_pending.clear();
    m_failure.reset();
    prefetch(deck, 0, kSlots);
    for (int i = 0; i < kSlots; ++i) {
        cardImages[i] = largePicture(deck[i]);
        smallCardImages[i] = smallPicture(deck[i]);
    }
    m_loaded = true;
}

void cCardManager::checkFiles(const Deck& deck, int first, int count) const
{
    for (int i = first; i < first + count; ++i)
        for (const QString& path : {largePath(deck[i]), smallPath(deck[i])})
            if (!m_loader.exists(path))
                m_loader.load(path); // throws the MissingPicture a load names it with
}

void cCardManager::startInit(const Deck& deck)
{
    m_failure.reset();
    // Checking up front makes a missing file throw here, before any background decoding starts and
    // before m_loaded is set.
    checkFiles(deck, 0, kSlots);
    QStringList paths;
    m_pending.clear();
    for (int i = 0; i < kSlots; ++i) {
        paths << largePath(deck[i]) << smallPath(deck[i]);
        m_pending.push_back(deck[i]);
    }
    m_loader.prefetchInBackground(paths);
    m_loaded = true;
}

void cCardManager::settle() const
{
    if (m_pending.empty())
        return;
    const std::vector<cCard> cards = std::move(m_pending);
    // A moved-from vector is only valid, not surely empty; clearing it makes later settle() calls
    // return at once.
    m_pending.clear();
    const auto picture = [this](const QString& path) {
        try {
            return m_loader.load(path);
        } catch (const MissingPicture& missing) {
            // Only the first failure is kept; later failures also leave null pictures but are not
            // reported.
            if (!m_failure)
                m_failure = missing;
            return QPixmap();
        }
    };
    // Here i is the slot number, since startInit() pushed slots 0..53 in order.
    for (size_t i = 0; i < cards.size(); ++i) {
        cardImages[i] = picture(largePath(cards[i]));
        smallCardImages[i] = picture(smallPath(cards[i]));
    }
}

void cCardManager::finish()
{
    settle();
    // The failure is reset before the throw, so a second finish() with nothing pending does not
    // throw again.
    if (m_failure) {
        const MissingPicture failure = *m_failure;
        m_failure.reset();
        throw failure;
    }
}

void cCardManager::setRatio(double ratio, const Deck& deck)
{
    m_loader.setRatio(ratio);
    // Before any load there is nothing to redo. When loaded, init() also drops any pending
    // background work and reloads every slot synchronously.
    if (m_loaded)
        init(deck);
}

void cCardManager::reloadDeuces(const Deck& deck)
{
    if (!m_pending.empty()) {
        // Still decoding from startInit(): the deuces' new codes join that.
        checkFiles(deck, kFirstDeuce, 4);
        QStringList paths;
        for (int i = kFirstDeuce; i < kFirstDeuce + 4; ++i) {
            // m_pending holds all 54 slots here, so the deuce slots are replaced in place, and
            // settle() will load the new codes.
            m_pending[size_t(i)] = deck[i];
            paths << largePath(deck[i]) << smallPath(deck[i]);
        }
        m_loader.prefetchInBackground(paths);
        return;
    }
    prefetch(deck, kFirstDeuce, 4);
    for (int i = kFirstDeuce; i < kFirstDeuce + 4; ++i)
        cardImages[i] = largePicture(deck[i]);
    for (int i = kFirstDeuce; i < kFirstDeuce + 4; ++i)
        smallCardImages[i] = smallPicture(deck[i]);
}
