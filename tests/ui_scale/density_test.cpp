// PictureLoader's densities: which file a ratio reads, at what size and
// devicePixelRatio, the 1x file when no denser one exists, and the cache.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "images/picture_loader.h"

namespace {

// A 1x picture of 4 x 6 pixels and its denser copies, each in its own colour.
const QColor kOne(255, 0, 0), kOneAndAHalf(0, 255, 0), kTwo(0, 0, 255);

void write(const QDir& dir, const QString& name, QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(dir.filePath(name), "PNG")) << name.toStdString();
}

class DensityTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        QDir(m_folder.path()).mkpath(QStringLiteral("Cards/small cards"));
        write(dir(), QStringLiteral("Cards/small cards/1s.gif"), {4, 6}, kOne);
        write(dir(), QStringLiteral("Cards/small cards/1s@1.5x.gif"), {6, 9}, kOneAndAHalf);
        write(dir(), QStringLiteral("Cards/small cards/1s@2x.gif"), {8, 12}, kTwo);
        write(dir(), QStringLiteral("Cards/2s.gif"), {4, 6}, kOne);
        write(dir(), QStringLiteral("Cards/2s@2x.gif"), {8, 12}, kTwo);
        write(dir(), QStringLiteral("Cards/3s.gif"), {4, 6}, kOne);
    }
    QDir dir() const { return QDir(m_folder.path()); }

    QTemporaryDir m_folder;
};

struct Case {
    const char* file;
    double ratio;
    QColor colour;    // which file was read
    QSize pixels;     // the pixmap's own size
    double shownRatio; // its devicePixelRatio
};

TEST_F(DensityTest, EachRatioReadsTheNextLargerFileAndNeverEnlarges)
{
    const std::vector<Case> cases{
        // All three densities.
        {"Cards/small cards/1s.gif", 0.5, kOne, {4, 6}, 1.0},
        {"Cards/small cards/1s.gif", 1.0, kOne, {4, 6}, 1.0},
        {"Cards/small cards/1s.gif", 1.25, kOneAndAHalf, {5, 8}, 1.25}, // 7.5 rounds up
        {"Cards/small cards/1s.gif", 1.5, kOneAndAHalf, {6, 9}, 1.5},
        {"Cards/small cards/1s.gif", 1.75, kTwo, {7, 11}, 1.75},
        {"Cards/small cards/1s.gif", 2.0, kTwo, {8, 12}, 2.0},
        {"Cards/small cards/1s.gif", 3.0, kTwo, {8, 12}, 2.0}, // the painter enlarges the 2x file
        // Only the 2x file: it serves every ratio above 1.
        {"Cards/2s.gif", 1.25, kTwo, {5, 8}, 1.25},
        {"Cards/2s.gif", 1.5, kTwo, {6, 9}, 1.5},
        {"Cards/2s.gif", 2.0, kTwo, {8, 12}, 2.0},
        // No denser file yet: the 1x one, as before densities existed.
        {"Cards/3s.gif", 1.5, kOne, {4, 6}, 1.0},
        {"Cards/3s.gif", 2.0, kOne, {4, 6}, 1.0},
    };
    for (const Case& c : cases) {
        const PictureLoader loader(dir().path());
        const QPixmap picture = loader.load(QLatin1String(c.file), c.ratio);
        const std::string what = std::string(c.file) + " at " + std::to_string(c.ratio);
        ASSERT_FALSE(picture.isNull()) << what;
        EXPECT_EQ(picture.size(), c.pixels) << what;
        EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), c.shownRatio) << what;
        // Smooth shrinking of one flat colour keeps the colour.
        EXPECT_EQ(picture.toImage().pixelColor(picture.width() / 2, picture.height() / 2), c.colour) << what;
        // Whatever the file, the picture covers the 1x picture's layout size,
        // to within half a device pixel's rounding.
        EXPECT_NEAR(picture.deviceIndependentSize().width(), 4.0, 0.5) << what;
        EXPECT_NEAR(picture.deviceIndependentSize().height(), 6.0, 0.5) << what;
    }
}

TEST_F(DensityTest, TheLoadersRatioIsWhatLoadReadsFor)
{
    PictureLoader loader(dir().path());
    EXPECT_DOUBLE_EQ(loader.ratio(), 1.0);
    EXPECT_EQ(loader.load(QStringLiteral("Cards/2s.gif")).size(), QSize(4, 6));
    loader.setRatio(2.0);
    EXPECT_EQ(loader.load(QStringLiteral("Cards/2s.gif")).size(), QSize(8, 12));
}

TEST_F(DensityTest, CachedPerRatioAndSharedByCopies)
{
    const PictureLoader loader(dir().path());
    const QPixmap once = loader.load(QStringLiteral("Cards/2s.gif"), 2.0);
    const PictureLoader copy = loader;
    EXPECT_EQ(copy.load(QStringLiteral("Cards/2s.gif"), 2.0).cacheKey(), once.cacheKey());
    EXPECT_NE(loader.load(QStringLiteral("Cards/2s.gif"), 1.0).cacheKey(), once.cacheKey());
    // A file read once is not read again at that ratio.
    ASSERT_TRUE(QFile::remove(dir().filePath(QStringLiteral("Cards/2s@2x.gif"))));
    EXPECT_EQ(loader.load(QStringLiteral("Cards/2s.gif"), 2.0).size(), QSize(8, 12));
}

TEST_F(DensityTest, ABrokenDensityFileIsAMissingPictureNamingIt)
{
    QFile broken(dir().filePath(QStringLiteral("Cards/3s@2x.gif")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("GIF89a but nothing after");
    broken.close();
    const PictureLoader loader(dir().path());
    try {
        loader.load(QStringLiteral("Cards/3s.gif"), 2.0);
        FAIL() << "a broken @2x file was taken";
    } catch (const MissingPicture& missing) {
        EXPECT_TRUE(missing.path().endsWith(QStringLiteral("3s@2x.gif"))) << missing.path().toStdString();
    }
    // The 1x file still reads at ratio 1, and a missing 1x file is told as before.
    EXPECT_EQ(loader.load(QStringLiteral("Cards/3s.gif"), 1.0).size(), QSize(4, 6));
    EXPECT_THROW(loader.load(QStringLiteral("Cards/9s.gif"), 2.0), MissingPicture);
}

TEST(DensityPathTest, TheDensitySuffixGoesBeforeTheExtension)
{
    const std::vector<std::tuple<const char*, double, const char*>> cases{
        {"Cards/13s.gif", 2.0, "Cards/13s@2x.gif"},
        {"Cards/small cards/13s.gif", 1.5, "Cards/small cards/13s@1.5x.gif"},
        {"PayTables/JacksOrBetterPays/5pay.gif", 2.0, "PayTables/JacksOrBetterPays/5pay@2x.gif"},
        {"Cards/Four of a Kind - 2,3,4.gif", 1.5, "Cards/Four of a Kind - 2,3,4@1.5x.gif"},
        {"Cards/13s.gif", 1.0, "Cards/13s.gif"},
        {"art/v1.0/plain", 2.0, "art/v1.0/plain@2x"},
    };
    for (const auto& [file, density, expected] : cases)
        EXPECT_EQ(PictureLoader::densityPath(QLatin1String(file), density), QLatin1String(expected)) << file;
}

} // namespace
