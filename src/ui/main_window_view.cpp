// The view of the table: the player's zoom, and the density its pictures are
// read for on the screen it is on.
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "images/card_manager.h"
#include "images/picture_loader.h"
#include "settings/view_values.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/table_scale.h"

namespace {
// The windows the table opens (message boxes, dialogs, the advisor) open at
// its zoom.
class WindowZoomFollower : public QObject {
public:
    explicit WindowZoomFollower(MainWindow* table) : QObject(table), m_table(table) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* shown = static_cast<QWidget*>(watched);
            if (shown->isWindow() && shown != m_table && shown->parentWidget() &&
                shown->parentWidget()->window() == m_table)
                table_scale::zoomWindow(shown, m_table->zoom() / 100.0);
        }
        return false;
    }

private:
    MainWindow* m_table;
};
} // namespace

// Before any picture is read: the zoom the player chose last (or the command
// line's), or the largest step below it that fits the screen, and the ratio
// that makes. The choice itself stays for a screen with room.
void MainWindow::startZoom()
{
    int wanted = m_services.zoom;
    if (wanted == 0)
        if (ISettingsStore* store = zoomStore())
            wanted = readZoom(*store);
    if (wanted == 0)
        wanted = view_zoom::kNone; // no zoom kept anywhere: the table as written
    m_chosenZoom = wanted;
    m_zoom = fittingZoom(wanted);
    if (m_zoom != wanted)
        m_zoomNote = zoomRefusal(wanted);
    qApp->installEventFilter(new WindowZoomFollower(this));
    watchScreen();
    if (m_zoom != view_zoom::kNone)
        applyTableZoom(this, m_zoom / 100.0);
    m_pictureRatio = devicePixelRatioF() * m_zoom / 100.0;
    m_loader.setRatio(m_pictureRatio);
    m_pictures.setRatio(m_pictureRatio);
    m_cards.setRatio(m_pictureRatio, m_model.gameState().deck);
}

// The zoom lives in the additions file; while the advisor's values still sit
// in the table's own store (their move failed), the zoom is not kept at all
// rather than written where only the table's values belong.
ISettingsStore* MainWindow::zoomStore() const
{
    return m_services.ownAdditions();
}

bool MainWindow::fitsScreen(int percent) const
{
    const QScreen* shownOn = screen();
    if (percent == view_zoom::kNone || !shownOn)
        return true; // the table as written is never refused
    // The window's frame, once it has one, must fit too.
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize();
    const QSize needed = table_scale::scaled(kTableSize, percent / 100.0) + frame;
    const QSize available = shownOn->availableGeometry().size();
    return needed.width() <= available.width() && needed.height() <= available.height();
}

int MainWindow::fittingZoom(int chosen) const
{
    for (auto step = view_zoom::kSteps.rbegin(); step != view_zoom::kSteps.rend(); ++step)
        if (*step <= chosen && fitsScreen(*step))
            return *step;
    return view_zoom::kNone;
}

QString MainWindow::zoomRefusal(int percent) const
{
    return QStringLiteral("The table does not fit on this screen at %1 %, so it stays at %2 %.")
        .arg(percent)
        .arg(m_zoom);
}

bool MainWindow::setZoom(int percent, bool store)
{
    if (!view_zoom::parse(std::to_string(percent)))
        return false;
    if (percent == m_zoom && percent == m_chosenZoom)
        return true;
    if (percent != m_zoom && !fitsScreen(percent)) {
        prompt(zoomRefusal(percent));
        return false;
    }
    m_chosenZoom = percent;
    if (percent != m_zoom)
        applyZoom(percent);
    if (store)
        if (ISettingsStore* additions = zoomStore(); additions && !writeZoom(*additions, m_chosenZoom))
            prompt(QStringLiteral("The zoom could not be saved for the next start.\n\n%1")
                       .arg(QString::fromStdString(additions->lastError())));
    return true;
}

void MainWindow::applyZoom(int percent)
{
    const QScreen* shownOn = screen();
    m_zoom = percent;
    applyTableZoom(this, m_zoom / 100.0);
    usePictureRatio(devicePixelRatioF() * m_zoom / 100.0);
    keepOnScreen(shownOn);
    for (QWidget* other : findChildren<QWidget*>())
        if (other->isWindow() && other->isVisible())
            table_scale::zoomWindow(other, m_zoom / 100.0);
    update();
}

// Ctrl+Plus, Ctrl+Minus, Ctrl+0: only between plays, so a zoom never lands
// in the middle of a deal or a reveal.
void MainWindow::zoomBy(int step)
{
    if (m_model.phase() != TablePhase::WaitingForBet)
        return;
    if (const std::optional<int> next = view_zoom::stepped(m_zoom, step))
        setZoom(*next);
}

void MainWindow::keepOnScreen(const QScreen* screen)
{
    if (!screen || !isVisible())
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const QPoint at(std::clamp(frame.x(), available.left(), std::max(available.left(), available.right() + 1 - frame.width())),
                    std::clamp(frame.y(), available.top(), std::max(available.top(), available.bottom() + 1 - frame.height())));
    if (at != frame.topLeft())
        move(at);
}

bool MainWindow::event(QEvent* event)
{
    // Another screen may have another density and another size; its
    // pictures and the zoom that fits follow once the move is done.
    if (event->type() == QEvent::ScreenChangeInternal)
        QTimer::singleShot(0, this, &MainWindow::followScreen);
    return QWidget::event(event);
}

// The screen's room can change while the window stays on it (a new
// resolution, a panel added): the zoom follows that as it follows a move.
void MainWindow::watchScreen()
{
    QScreen* shownOn = screen();
    if (shownOn == m_watchedScreen)
        return;
    disconnect(m_screenRoomWatch);
    m_watchedScreen = shownOn;
    if (shownOn)
        m_screenRoomWatch = connect(shownOn, &QScreen::availableGeometryChanged, this, [this] {
            followScreen();
            keepOnScreen(screen());
        });
}

// Without a word: a note popping up while the player drags the window would
// be in the way, and the choice is kept for the next screen with room.
void MainWindow::followScreen()
{
    watchScreen();
    const int fitting = fittingZoom(m_chosenZoom);
    if (fitting != m_zoom)
        applyZoom(fitting);
    else
        usePictureRatio(devicePixelRatioF() * m_zoom / 100.0);
}

std::vector<QPixmap> MainWindow::shownPictures() const
{
    std::vector<QPixmap> pictures = m_pictures.loaded();
    for (int16_t slot = 0; slot < cCardManager::kSlots; ++slot) {
        pictures.push_back(m_cards.getImage(slot));
        pictures.push_back(m_cards.getSmallImage(slot));
    }
    for (int i = 0; i < kGameButtons; ++i) {
        pictures.push_back(m_buttonImages.gameUp[i]);
        pictures.push_back(m_buttonImages.gameDown[i]);
    }
    pictures.push_back(m_buttonImages.holdUp);
    pictures.push_back(m_buttonImages.holdDown);
    return pictures;
}

// Every picture read again for the ratio, and every box given the new copy
// of what it shows: the table keeps its cards, results and buttons as they are.
void MainWindow::usePictureRatio(double ratio)
{
    if (ratio == m_pictureRatio)
        return;
    const std::vector<QPixmap> before = shownPictures();
    m_pictureRatio = ratio;
    try {
        m_loader.setRatio(ratio);
        m_pictures.setRatio(ratio);
        m_cards.setRatio(ratio, m_model.gameState().deck);
        m_buttonImages = loadButtonImages(m_loader);
    } catch (const MissingPicture& missing) {
        tellMissingPicture(missing);
    }
    const std::vector<QPixmap> after = shownPictures();
    QHash<qint64, QPixmap> renewed;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (!before[i].isNull())
            renewed.insert(before[i].cacheKey(), after[i]);
    for (PictureBox* box : findChildren<PictureBox*>()) {
        const auto it = renewed.constFind(box->picture().cacheKey());
        if (!box->picture().isNull() && it != renewed.constEnd())
            box->swapDensity(*it);
    }
    drawPayTable(); // chosen pays have no file to swap: drawn again
    update();
}
