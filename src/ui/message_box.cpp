/*
 * Builds the table's modal message boxes, each titled with table_look::kTitle and run with exec(),
 * so the caller waits for the answer. The two question boxes add their own labelled buttons and
 * report the choice by comparing clickedButton() with their accepting button.
 */
#include "ui/message_box.h"

#include <QPushButton>

#include "settings/stored_values.h"
#include "ui/table_look.h"

void showTableMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, table_look::kTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

bool askStartAfreshBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, table_look::kTitle, text, QMessageBox::NoButton, parent);
    QPushButton* start = box.addButton(QStringLiteral("&Start with %1 credits").arg(kFallbackBalance), QMessageBox::AcceptRole);
    QPushButton* quit = box.addButton(QStringLiteral("&Quit"), QMessageBox::RejectRole);
    box.setDefaultButton(start);
    box.setEscapeButton(quit);
    box.exec();
    return box.clickedButton() == start;
}

bool askDrawAnywayBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, table_look::kTitle, text, QMessageBox::NoButton, parent);
    QPushButton* change = box.addButton(QStringLiteral("&Change hold"), QMessageBox::RejectRole);
    QPushButton* draw = box.addButton(QStringLiteral("&Draw anyway"), QMessageBox::AcceptRole);
    // A hurried Enter must not draw what the player was warned about.
    box.setDefaultButton(change);
    // Escape and the close button both report change, so clickedButton() differs from draw and the
    // call returns false.
    box.setEscapeButton(change);
    box.exec();
    return box.clickedButton() == draw;
}
