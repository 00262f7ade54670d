#include <QApplication>

#include "ui/main_window.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vantoro-poker"));
    MainWindow window;
    if (!window.load())
        return 1; // a picture is missing; the player has been told which
    window.show();
    return app.exec();
}
