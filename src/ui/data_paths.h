#pragma once
#include <QString>

// The folder that holds the game's pictures and sounds: VANTORO_DATA_DIR when
// set; else the executable's own folder when the pictures are there (the
// build tree); else the installed data folder, ../share/vantoro-poker beside
// the executable's folder. Needs a QCoreApplication.
QString dataDirectory();
