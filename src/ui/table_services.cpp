/*
 * Shows the player a modal box with the table's title and only an OK button.
 */
#include "ui/table_services.h"

#include <QMessageBox>

#include "ui/table_look.h"

void showTableMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, table_look::kTitle, text, QMessageBox::Ok, parent);
    box.exec();
}
