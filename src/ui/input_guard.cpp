/*
 * Swallows mouse, wheel, key, shortcut and context-menu events aimed at one window's widgets by
 * filtering the whole application while engaged. engage() and release() each do nothing when
 * already in that state, and the destructor releases, so the application filter never outlives the
 * guard.
 */
#include "ui/input_guard.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

InputGuard::InputGuard(QWidget* window) : QObject(window), m_window(window) {}

InputGuard::~InputGuard()
{
    release();
}

void InputGuard::engage()
{
    if (m_engaged)
        return;
    qApp->installEventFilter(this);
    m_engaged = true;
}

void InputGuard::release()
{
    if (!m_engaged)
        return;
    qApp->removeEventFilter(this);
    m_engaged = false;
}

bool InputGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
        break;
    default:
        return false;
    }
    // F3 only shows the recall, which never touches the play.
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
                          event->type() == QEvent::ShortcutOverride;
    // Press, release and override are all let through, so F3 still opens the recall while the
    // guard is engaged.
    if (keyEvent && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only widgets whose top-level window is the guarded one are blocked. Once that window is
    // gone, m_window is null and nothing is swallowed.
    return widget && m_window && widget->window() == m_window;
}
