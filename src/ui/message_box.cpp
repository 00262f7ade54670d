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
