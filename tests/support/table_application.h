#pragma once
#include <QApplication>

#include "ui/table_fonts.h"

// The application object of a widget test, set up as the game sets up its own
// (style metrics at 96 dpi, the interface font), so what a test measures is
// what a player sees.
inline void ensureTableApplication(const char* name)
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char arg0[64];
    qstrncpy(arg0, name, sizeof arg0);
    static char* argv[] = {arg0, nullptr};
    table_fonts::prepareApplication();
    new QApplication(argc, argv);
    table_fonts::applyApplicationFont();
}
