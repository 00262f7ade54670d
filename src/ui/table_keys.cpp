#include "ui/table_keys.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "ui/picture_box.h"

namespace {
constexpr int kNoZoom = 2;

// Ctrl with Plus (Shift+= on many keyboards, or the keypad's), =, Minus or 0.
int zoomStep(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers others = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (others != Qt::ControlModifier)
        return kNoZoom;
    switch (key.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: return 1;
    case Qt::Key_Minus: return -1;
    case Qt::Key_0: return 0;
    default: return kNoZoom;
    }
}
} // namespace

TableKeys::TableKeys(QWidget* table, const TableWidgets& ui, Actions actions)
    : QObject(table), m_table(table), m_ui(ui), m_actions(std::move(actions))
{
    // Keys go to the focused control first, and the controls never change.
    m_table->installEventFilter(this);
    for (QWidget* control : m_table->findChildren<QWidget*>())
        control->installEventFilter(this);

    m_ui.cmdMaxBet->setToolTip(QStringLiteral("Max Bet: Enter or Space"));
    m_ui.cmdDeal->setToolTip(QStringLiteral("Deal: Enter or Space"));
    for (int p = 0; p < 5; ++p)
        m_ui.cmdHold[p]->setToolTip(QStringLiteral("Hold: key %1").arg(p + 1));
    m_ui.cmdAbout->setToolTip(QStringLiteral("About the game and its keys. F2 opens the advisor."));
}

void TableKeys::watch(QWidget* window)
{
    window->installEventFilter(this);
    for (QWidget* control : window->findChildren<QWidget*>())
        control->installEventFilter(this);
}

bool TableKeys::inSoundField() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == m_ui.cboPlaySounds || m_ui.cboPlaySounds->isAncestorOf(focus));
}

void TableKeys::play()
{
    // The same click a player's mouse gives the button of the next step.
    switch (m_actions.phase()) {
    case TablePhase::Dealt: m_ui.cmdDeal->click(); break;
    case TablePhase::WaitingForBet: m_ui.cmdMaxBet->click(); break;
    case TablePhase::Revealing: break;
    }
}

bool TableKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Qt also moves the focus on, for the Tab reason, when the control
        // that had it is disabled or hidden (as Deal is after every draw):
        // that move is the table's, not the player's.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool byTab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        const bool pushedOn = m_focused && (!m_focused->isEnabled() || !m_focused->isVisible());
        m_focused = qobject_cast<QWidget*>(watched);
        m_tabbedTo = byTab && !pushedOn ? m_focused : nullptr;
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;

    // A key travels from the focused control up to the window; every step
    // decides the same way, so acting once and taking the key is enough.
    const auto* key = static_cast<QKeyEvent*>(event);
    if (const int step = zoomStep(*key); step != kNoZoom) {
        if (!key->isAutoRepeat() && m_actions.zoom)
            m_actions.zoom(step);
        return true;
    }
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (key->key() == Qt::Key_F2) {
        if (!key->isAutoRepeat() && m_actions.toggleAdvisor)
            m_actions.toggleAdvisor();
        return true;
    }
    if (key->key() == Qt::Key_F3) {
        if (!key->isAutoRepeat() && m_actions.showRecall)
            m_actions.showRecall();
        return true;
    }
    if (key->key() == Qt::Key_F6) {
        // The pays change between plays only, never under a dealt hand.
        if (!key->isAutoRepeat() && m_actions.choosePays && m_actions.phase() == TablePhase::WaitingForBet)
            m_actions.choosePays();
        return true;
    }

    int position = -1;
    switch (key->key()) {
    case Qt::Key_1: position = 0; break;
    case Qt::Key_2: position = 1; break;
    case Qt::Key_3: position = 2; break;
    case Qt::Key_4: position = 3; break;
    case Qt::Key_5: position = 4; break;
    case Qt::Key_Space: {
        const QWidget* focus = QApplication::focusWidget();
        if (focus && focus == m_tabbedTo && qobject_cast<const QPushButton*>(focus))
            return false; // the button's own Space
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: break;
    default: return false;
    }
    if (inSoundField())
        return false;
    if (key->isAutoRepeat() || m_actions.phase() == TablePhase::Revealing)
        return true;
    if (position >= 0)
        m_actions.hold(position);
    else
        play();
    return true;
}
