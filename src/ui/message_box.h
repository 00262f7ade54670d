#pragma once
#include <QMessageBox>
#include <QString>

class QWidget;

// The table's message box: the table's title, an OK button and the given
// icon (none for the table's own messages).
void showTableMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon);

// A real question box: the table's title, "Start with 1000 credits" (the
// default) and "Quit" (also Escape and the close button). True for Start.
bool askStartAfreshBox(QWidget* parent, const QString& text);

// The warning before a costly draw: the table's title, "Change hold" (the
// default, also Escape and the close button) and "Draw anyway". True for
// Draw anyway.
bool askDrawAnywayBox(QWidget* parent, const QString& text);
