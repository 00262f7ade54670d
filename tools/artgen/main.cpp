// Draws every picture the game reads into its data folder:
//   vantoro-artgen <data folder>
// Needs no display: run it on Qt's offscreen platform.
#include "banners.h"
#include "buttons.h"
#include "card_faces.h"
#include "emblem.h"
#include "output.h"
#include "pay_table_picture.h"
#include "table_art.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "usage: vantoro-artgen <output folder>\n");
        return 2;
    }
    QGuiApplication app(argc, argv); // fonts need it
    QElapsedTimer clock;
    clock.start();
    Output out(QString::fromLocal8Bit(argv[1]));
    generateCards(out);
    generateBanners(out);
    generateButtons(out);
    generatePayTables(out);
    generateTableArt(out);
    generateEmblems(out);
    for (const QString& e : out.errors())
        std::fprintf(stderr, "vantoro-artgen: %s\n", qPrintable(e));
    if (!out.errors().isEmpty())
        return 1;
    std::printf("vantoro-artgen: %d files in %lld ms\n", out.written(), static_cast<long long>(clock.elapsed()));
    return 0;
}
