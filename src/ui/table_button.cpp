/*
 * Focuses and clicks at once on an access key, skipping Qt's delayed animated click.
 */
#include "ui/table_button.h"

#include <QEvent>

bool TableButton::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        if (isEnabled()) {
            setFocus(Qt::ShortcutFocusReason);
            click();
        }
        return true;
    }
    return QPushButton::event(event);
}
