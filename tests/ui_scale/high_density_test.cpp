// At a device pixel ratio of 2 (this program runs with QT_SCALE_FACTOR=2, see
// CMakeLists.txt) every picture is painted from its @2x file pixel for pixel:
// a grab of a box equals the top-left pixels of that file, as many as the box
// has device pixels. Against the game's own files once the build makes them
// (skipped until then), and always against a copy of the pictures whose @2x
// files are made by the test, so the path is checked before the art exists.
#include <QFile>
#include <QTemporaryDir>

#include "images/picture_loader.h"
#include "scale_support.h"
#include "support/table_fixture.h"
#include "ui/picture_box.h"
#include "ui/table_look.h"

namespace {

class HighDensityTest : public TableTest {
protected:
    QString doubleFile(const QString& relative) const
    {
        return dataDir + QLatin1Char('/') + PictureLoader::densityPath(relative, 2.0);
    }
    void expectPaintedFromDoubleFile(const char* box, const QString& relative, const QColor& background)
    {
        QWidget* w = child<QWidget>(QLatin1String(box));
        ASSERT_NE(w, nullptr);
        const QImage shot = grabbed(w);
        const QImage expected = shownPart(doubleFile(relative), w->size() * 2, background);
        EXPECT_EQ(shot.size(), w->size() * 2) << box;
        EXPECT_EQ(firstDifference(shot, expected), QPoint(-1, -1)) << box << " from " << relative.toStdString();
    }
    QString code(int16_t slot) { return QString::fromStdString(model().gameState().deck[slot].toString()); }

    // The deal, a hold, a winning draw: every kind of picture on show.
    void checkEveryKindOfPicture()
    {
        ASSERT_DOUBLE_EQ(window().devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2 (CMakeLists.txt)";
        EXPECT_DOUBLE_EQ(window().pictureRatio(), 2.0);
        EXPECT_EQ(window().size(), QSize(869, 641)); // 1738 x 1282 device pixels
        fastest();
        expectPaintedFromDoubleFile("picJacksOrBetter", QStringLiteral("buttons/JacksOrBetter.gif"),
                                    table_look::kGameButtonGrey);
        expectPaintedFromDoubleFile("picPayTable", QStringLiteral("PayTables/JacksOrBetterPays/5pay.gif"),
                                    table_look::kFelt);
        for (int play = 0; play < 60; ++play) {
            clickButton("cmdMaxBet");
            ASSERT_TRUE(waitUntil([this] { return model().play().dealt(); }));
            if (play == 0) {
                const int16_t first = model().play().largeHand()[0];
                expectPaintedFromDoubleFile("hand1_0", QStringLiteral("Cards/%1.gif").arg(code(first)), table_look::kFelt);
                expectPaintedFromDoubleFile("pic1_0", QStringLiteral("Cards/small cards/small-card-backs.gif"), Qt::white);
                click(picture("hand1_0"));
                expectPaintedFromDoubleFile("pic1_0", QStringLiteral("Cards/small cards/%1.gif").arg(code(first)),
                                            Qt::white);
                expectPaintedFromDoubleFile("cmdHold_0", QStringLiteral("buttons/holdbutton-up.gif"), QColor());
                click(picture("hand1_0"));
            }
            for (int p = 0; p < 5; ++p)
                click(picture(QStringLiteral("hand1_%1").arg(p)));
            drawAndWait();
            const Category won = model().lastOutcome().largeCategory;
            if (won == Category::None)
                continue;
            const std::string_view text = categoryText(won);
            expectPaintedFromDoubleFile(
                "hand1Results",
                QStringLiteral("Cards/%1.gif").arg(QString::fromUtf8(text.data(), qsizetype(text.size()))),
                Qt::white);
            return;
        }
        FAIL() << "no winning large hand in 60 plays";
    }
};

TEST_F(HighDensityTest, TheGamesOwnPicturesFromTheirDoubleFiles)
{
    if (!QFile::exists(doubleFile(QStringLiteral("Cards/1s.gif"))))
        GTEST_SKIP() << "the build has no @2x pictures yet (Cards/1s@2x.gif); they come with the art generator's densities";
    ASSERT_TRUE(open());
    checkEveryKindOfPicture();
}

TEST_F(HighDensityTest, AMadeCopysPicturesFromTheirDoubleFiles)
{
    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    ASSERT_TRUE(writeDoubleDensityCopy(dataDir, copy.path()));
    dataDir = copy.path();
    ASSERT_TRUE(open());
    checkEveryKindOfPicture();
}

} // namespace
