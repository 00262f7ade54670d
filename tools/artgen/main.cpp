// Draws every picture the game reads into its data folder:
//   vantoro-artgen [--densities 1,1.5,2] <data folder>
// each at every pixel density (by default those of images/pixel_density.h;
// the bench draws 1x alone to weigh the others). Needs no display: run it on
// Qt's offscreen platform.
#include "banners.h"
#include "buttons.h"
#include "card_faces.h"
#include "emblem.h"
#include "output.h"
#include "pay_tables.h"
#include "table_art.h"

#include "images/pixel_density.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// "1,1.5,2": each a density the window knows, 1 first, none twice. Anything
// else is refused rather than drawn under a name no one loads.
std::optional<std::vector<qreal>> parseDensities(const char* text)
{
    std::vector<qreal> densities;
    for (const QString& item : QString::fromLocal8Bit(text).split(QLatin1Char(','))) {
        bool ok = false;
        const qreal ratio = item.toDouble(&ok);
        if (!ok || std::find(kPictureDensities.begin(), kPictureDensities.end(), ratio) == kPictureDensities.end() ||
            std::find(densities.begin(), densities.end(), ratio) != densities.end())
            return std::nullopt;
        densities.push_back(ratio);
    }
    if (densities.front() != 1.0)
        return std::nullopt;
    return densities;
}

int usage()
{
    std::fprintf(stderr, "usage: vantoro-artgen [--densities 1[,1.5][,2]] <output folder>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<qreal> densities; // empty: all of them
    int arg = 1;
    if (arg < argc && std::strcmp(argv[arg], "--densities") == 0) {
        if (arg + 1 >= argc)
            return usage();
        const auto parsed = parseDensities(argv[arg + 1]);
        if (!parsed) {
            std::fprintf(stderr, "vantoro-artgen: '%s' is not a list of densities from 1, 1.5 and 2, starting with 1\n",
                         argv[arg + 1]);
            return 2;
        }
        densities = *parsed;
        arg += 2;
    }
    if (argc - arg != 1 || argv[arg][0] == '\0')
        return usage();
    const char* folder = argv[arg];
    QGuiApplication app(argc, argv); // fonts need it
    QElapsedTimer clock;
    clock.start();
    Output out(QString::fromLocal8Bit(folder), densities);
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
