// Every picture the game can ask for exists after a build, decodes, has the
// size the window's layout binds, and looks like what it stands for; beside
// it lie its copies for denser screens, drawn anew at their own size.
// The 1x files are pinned byte for byte in pictures_1x.sha256: the layout
// was made with them. A deliberate change of a picture rewrites that table,
// from the build's data folder:
//   cd build/bin && find Cards buttons PayTables art -type f ! -name '*@*'
//     \( -name '*.gif' -o -name '*.png' \) | LC_ALL=C sort | xargs -d '\n' sha256sum
//     > ../../tests/assets/pictures_1x.sha256   (one line)
#include "cards/game_state.h"
#include "cards/games.h"
#include "eval/category.h"
#include "images/pixel_density.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace {

QString dataPath(const QString& relative)
{
    return QDir(QStringLiteral(VANTORO_DATA_DIR)).filePath(relative);
}

QImage load(const QString& relative, QString* error = nullptr)
{
    QImageReader reader(dataPath(relative));
    QImage img = reader.read();
    if (error)
        *error = reader.errorString();
    return img.convertToFormat(QImage::Format_RGB32);
}

// The file of `relative` at a pixel density, as the window names it.
QString atDensity(const QString& relative, double ratio)
{
    return QString::fromStdString(densityPath(relative.toStdString(), ratio));
}

QString fromView(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

struct Picture {
    QString path;
    QSize size;
};

// Every card the deck can hold, as each game sets it up (natural and wild
// deuces, one or two jokers): value and suit, keyed by the card's text code.
std::map<QString, std::pair<int, int>> allCards()
{
    std::map<QString, std::pair<int, int>> cards;
    GameState state;
    for (const GameInfo& game : allGames()) {
        state.selectGame(game.id);
        for (int i = 0; i <= kFirstJoker + 1; ++i)
            cards[QString::fromStdString(state.deck[i].toString())] = {state.deck[i].getValue(),
                                                                       state.deck[i].getSuit()};
    }
    return cards;
}

std::vector<Picture> expectedPictures()
{
    std::vector<Picture> list;
    for (const auto& [code, card] : allCards()) {
        list.push_back({"Cards/" + code + ".gif", {93, 136}});
        list.push_back({"Cards/small cards/" + code + ".gif", {17, 33}});
    }
    list.push_back({"Cards/small cards/small-card-backs.gif", {17, 33}});
    list.push_back({"Cards/card-back.gif", {94, 137}});
    for (int i = 0; i < kCategoryCount; ++i) {
        const auto text = categoryText(static_cast<Category>(i));
        if (!text.empty())
            list.push_back({"Cards/" + fromView(text) + ".gif", {332, 57}});
    }
    for (const char* b : {"2sAndJokers", "2xBonusPoker", "2xJokerPoker", "BonusPoker", "DeucesWild",
                          "JacksOrBetter", "JokerPoker", "TensOrBetter"}) {
        list.push_back({QStringLiteral("buttons/%1.gif").arg(QLatin1String(b)), {65, 48}});
        list.push_back({QStringLiteral("buttons/%1-down.gif").arg(QLatin1String(b)), {65, 48}});
    }
    list.push_back({"buttons/holdbutton-up.gif", {56, 32}});
    list.push_back({"buttons/holdbutton-down.gif", {56, 32}});
    for (const GameInfo& game : allGames())
        list.push_back({fromView(game.payTableFolder) + "5pay.gif", {160, 308}});
    list.push_back({"art/background.gif", {869, 640}});
    list.push_back({"art/hold.gif", {82, 30}});
    list.push_back({"art/logo.gif", {181, 195}});
    list.push_back({"art/icon.png", {48, 48}});
    for (int s : {16, 32, 48, 64, 128, 256})
        list.push_back({QStringLiteral("art/icons/%1.png").arg(s), {s, s}});
    return list;
}

class PictureFile : public testing::TestWithParam<Picture> {};

TEST_P(PictureFile, ExistsDecodesAndHasItsLayoutSize)
{
    const Picture& want = GetParam();
    QString error;
    const QImage img = load(want.path, &error);
    ASSERT_FALSE(img.isNull()) << qPrintable(want.path) << ": " << qPrintable(error);
    EXPECT_EQ(img.size(), want.size) << qPrintable(want.path) << " is " << img.width() << " x " << img.height();
    if (want.path.endsWith(QLatin1String(".gif"))) {
        QImageReader reader(dataPath(want.path));
        EXPECT_EQ(reader.format(), "gif") << qPrintable(want.path);
    }
}

// Each denser copy has each side of the 1x size times the density, rounded
// as densitySize() rounds it, so the window can place it without reading it.
TEST_P(PictureFile, HasItsDenserCopiesBesideIt)
{
    const Picture& want = GetParam();
    for (double ratio : kPictureDensities) {
        if (ratio == 1.0)
            continue;
        const QString path = atDensity(want.path, ratio);
        QString error;
        const QImage img = load(path, &error);
        ASSERT_FALSE(img.isNull()) << qPrintable(path) << ": " << qPrintable(error);
        EXPECT_EQ(img.size(), QSize(densitySize(want.size.width(), ratio), densitySize(want.size.height(), ratio)))
            << qPrintable(path) << " is " << img.width() << " x " << img.height();
        QImageReader reader(dataPath(path));
        EXPECT_EQ(reader.format(), QImageReader(dataPath(want.path)).format()) << qPrintable(path);
    }
}

// How much of a picture no resampling of its 1x file could give. An
// enlargement by repeating pixels leaves every aligned 2 x 2 block one
// colour; a smooth (bilinear) one never steps by more than half the largest
// step of the 1x, so never by more than 160 in a channel. A picture drawn
// anew at 2x has antialiased edges across blocks and full-contrast steps.
struct Detail {
    long splitBlocks = 0; // aligned 2 x 2 blocks of more than one colour
    long blocks = 0;
    long sharpSteps = 0; // neighbours differing by more than 160 in a channel
};

Detail detail(const QImage& img)
{
    Detail d;
    for (int y = 0; y + 1 < img.height(); y += 2)
        for (int x = 0; x + 1 < img.width(); x += 2) {
            const QRgb c = img.pixel(x, y);
            ++d.blocks;
            d.splitBlocks += !(c == img.pixel(x + 1, y) && c == img.pixel(x, y + 1) && c == img.pixel(x + 1, y + 1));
        }
    const auto step = [](QRgb a, QRgb b) {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    };
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (x + 1 < img.width() && step(img.pixel(x, y), img.pixel(x + 1, y)) > 160)
                ++d.sharpSteps;
            if (y + 1 < img.height() && step(img.pixel(x, y), img.pixel(x, y + 1)) > 160)
                ++d.sharpSteps;
        }
    return d;
}

TEST_P(PictureFile, TwiceAsDenseIsDrawnNotEnlarged)
{
    const Picture& want = GetParam();
    const QImage one = load(want.path);
    const QImage two = load(atDensity(want.path, 2));
    ASSERT_FALSE(one.isNull() || two.isNull()) << qPrintable(want.path);
    const Detail drawn = detail(two);
    const Detail repeated = detail(one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    const Detail smoothed = detail(one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    EXPECT_GE(drawn.splitBlocks, repeated.splitBlocks + drawn.blocks / 100)
        << qPrintable(want.path) << ": " << drawn.splitBlocks << " of " << drawn.blocks << " blocks split";
    EXPECT_GE(drawn.sharpSteps, smoothed.sharpSteps + 20)
        << qPrintable(want.path) << ": " << drawn.sharpSteps << " sharp steps, smoothed " << smoothed.sharpSteps;
}

std::string testName(const testing::TestParamInfo<Picture>& info)
{
    std::string name;
    for (QChar c : info.param.path)
        name += c.isLetterOrNumber() ? char(c.toLatin1()) : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Assets, PictureFile, testing::ValuesIn(expectedPictures()), testName);

struct DensityName {
    const char* path;
    double ratio;
    const char* named;
};

TEST(PictureDensity, NamesAndSizesAsTheWindowReadsThem)
{
    const DensityName names[] = {
        {"Cards/13s.gif", 1, "Cards/13s.gif"},
        {"Cards/13s.gif", 2, "Cards/13s@2x.gif"},
        {"Cards/small cards/13s.gif", 1.5, "Cards/small cards/13s@1.5x.gif"},
        {"Cards/Four of a Kind - 2,3,4.gif", 2, "Cards/Four of a Kind - 2,3,4@2x.gif"},
        {"PayTables/JacksOrBetterPays/5pay.gif", 1.5, "PayTables/JacksOrBetterPays/5pay@1.5x.gif"},
        {"art/icons/16.png", 2, "art/icons/16@2x.png"},
        {"odd.folder/noextension", 2, "odd.folder/noextension@2x"},
    };
    for (const DensityName& n : names)
        EXPECT_EQ(densityPath(n.path, n.ratio), n.named) << n.path << " at " << n.ratio;

    // {1x side, ratio, pixels}: halves round up, each side on its own.
    const int sizes[][3] = {{93, 15, 140}, {136, 15, 204}, {17, 15, 26}, {33, 15, 50}, {181, 15, 272},
                            {195, 15, 293}, {869, 15, 1304}, {65, 15, 98},  {93, 20, 186}, {17, 20, 34},
                            {33, 10, 33}};
    for (const auto& s : sizes)
        EXPECT_EQ(densitySize(s[0], s[1] / 10.0), s[2]) << s[0] << " at " << s[1] / 10.0;
}

// Every picture file in the data folder comes at every density, and every
// denser copy has its 1x file: nothing the generator adds can miss a density
// (or this list), and no stale copy lingers under a name nobody loads.
TEST(Pictures, TheDataFolderHoldsEachPictureAtEachDensity)
{
    std::set<QString> expected;
    for (const Picture& picture : expectedPictures())
        for (double ratio : kPictureDensities)
            expected.insert(atDensity(picture.path, ratio));
    std::set<QString> found;
    const QDir data(QStringLiteral(VANTORO_DATA_DIR));
    for (const char* folder : {"Cards", "buttons", "PayTables", "art"}) {
        QDirIterator it(data.filePath(QLatin1String(folder)), {QStringLiteral("*.gif"), QStringLiteral("*.png")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.insert(data.relativeFilePath(it.next()));
    }
    for (const QString& path : expected)
        EXPECT_TRUE(found.count(path)) << qPrintable(path) << " is missing";
    for (const QString& path : found)
        EXPECT_TRUE(expected.count(path)) << qPrintable(path) << " is no picture of the game at any density";
}

// "<sha256>  <path>" lines, as sha256sum writes them.
std::map<QString, QByteArray> pinnedDigests()
{
    QFile file(QStringLiteral(VANTORO_SOURCE_DIR "/tests/assets/pictures_1x.sha256"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::map<QString, QByteArray> pinned;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const qsizetype gap = line.indexOf("  ");
        if (gap != 64) {
            ADD_FAILURE() << "pictures_1x.sha256: not a sha256sum line: " << line.constData();
            continue;
        }
        pinned[QString::fromUtf8(line.mid(gap + 2))] = line.left(gap);
    }
    return pinned;
}

TEST(Pictures, TheOneXFilesAreThoseTheLayoutWasMadeWith)
{
    const std::map<QString, QByteArray> pinned = pinnedDigests();
    ASSERT_FALSE(pinned.empty()) << "pictures_1x.sha256 cannot be read";
    for (const Picture& picture : expectedPictures())
        EXPECT_TRUE(pinned.count(picture.path)) << qPrintable(picture.path) << " has no digest in pictures_1x.sha256";
    for (const auto& [path, sum] : pinned) {
        QFile file(dataPath(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
        EXPECT_EQ(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex(), sum)
            << qPrintable(path) << " is no longer the picture the layout was made with";
    }
}

TEST(CardPictures, TheDeckNamesFiftyEightPictures)
{
    EXPECT_EQ(allCards().size(), 58u);
}

QByteArray digest(const QImage& img)
{
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()),
        QCryptographicHash::Sha1);
}

// A copy-and-paste slip (two names sharing one drawing, the wild deuce drawn
// as the natural one, the two jokers alike, a button's pressed picture the
// same as its up picture, two banners with one text) shows up as equal
// pictures.
TEST(Pictures, NoTwoLookAlike)
{
    std::map<QByteArray, QString> seen;
    for (const Picture& picture : expectedPictures()) {
        if (picture.path.startsWith(QLatin1String("art/icon")))
            continue; // the icon comes in several sizes, 48 px twice
        const QImage img = load(picture.path);
        ASSERT_FALSE(img.isNull()) << qPrintable(picture.path);
        const auto [it, fresh] = seen.emplace(digest(img), picture.path);
        EXPECT_TRUE(fresh) << qPrintable(picture.path) << " looks like " << qPrintable(it->second);
    }
}

bool isRedInk(QRgb c) { return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90; }
bool isDarkInk(QRgb c) { return qRed(c) < 70 && qGreen(c) < 70 && qBlue(c) < 70; }

int count(const QImage& img, const QRect& area, bool (*match)(QRgb))
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += match(img.pixel(x, y));
    return n;
}

// The corner index carries the suit's colour: red for hearts and diamonds,
// black for spades and clubs, in both sizes. A small card shows its rank
// and suit over its upper part.
TEST(CardPictures, CornersShowTheSuitColour)
{
    for (const auto& [code, card] : allCards()) {
        const auto [value, suit] = card;
        if (suit == 14)
            continue; // the jokers: checked below
        const bool red = suit == 2 || suit == 3;
        const QImage large = load("Cards/" + code + ".gif");
        const QImage small = load("Cards/small cards/" + code + ".gif");
        ASSERT_FALSE(large.isNull() || small.isNull()) << qPrintable(code);
        for (const auto& [img, corner] : {std::pair{large, QRect(2, 3, 15, 30)}, std::pair{small, QRect(1, 1, 15, 22)}}) {
            const int redInk = count(img, corner, isRedInk);
            const int darkInk = count(img, corner, isDarkInk);
            if (red) {
                EXPECT_GT(redInk, 20) << qPrintable(code);
                EXPECT_LT(darkInk, 5) << qPrintable(code);
            } else {
                EXPECT_GT(darkInk, 20) << qPrintable(code);
                EXPECT_LT(redInk, 5) << qPrintable(code);
            }
        }
    }
}

TEST(CardPictures, TheFirstJokerIsRedAndTheSecondBlack)
{
    for (const char* folder : {"Cards/", "Cards/small cards/"}) {
        const QImage first = load(QLatin1String(folder) + "15j.gif");
        const QImage second = load(QLatin1String(folder) + "16j.gif");
        ASSERT_FALSE(first.isNull() || second.isNull()) << folder;
        const QRect corner(1, 1, 13, 10);
        EXPECT_GT(count(first, corner, isRedInk), 10) << folder;
        EXPECT_GT(count(second, corner, isDarkInk), 10) << folder;
        EXPECT_LT(count(second, corner, isRedInk), 3) << folder;
    }
}

// The rectangle holding every pixel of `area` that `ink` accepts.
QRect inkBounds(const QImage& img, const QRect& area, const std::function<bool(QRgb)>& ink)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ink(img.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool isPaint(QRgb c) { return qRed(c) > 120 && qGreen(c) > 120; } // the painted texts are gold or white

struct PaintedText {
    const char* what;
    QRect box;      // where the layout puts it (inclusive pixel rows and columns)
    bool rightEdge; // the layout fixes its right edge
};

class BackgroundTest : public testing::Test {
protected:
    void SetUp() override
    {
        bg = load("art/background.gif");
        ASSERT_EQ(bg.size(), QSize(869, 640));
    }
    QImage bg;
};

TEST_F(BackgroundTest, TextsLieWhereTheLayoutPutsThem)
{
    const PaintedText texts[] = {
        {"CHOOSE A GAME and chevrons", QRect(QPoint(706, 338), QPoint(820, 347)), false},
        {"title", QRect(QPoint(10, 417), QPoint(165, 429)), false},
        {"BET:", QRect(QPoint(40, 443), QPoint(90, 450)), true},
        {"LAST WIN:", QRect(QPoint(10, 463), QPoint(91, 471)), true},
        {"BALANCE:", QRect(QPoint(10, 485), QPoint(91, 492)), true},
        {"PLAY SOUNDS:", QRect(QPoint(40, 542), QPoint(165, 550)), true},
    };
    for (const PaintedText& t : texts) {
        // Look a little around the box: nothing may spill out of it.
        const QRect search = t.box.adjusted(-3, -3, 3, 3).intersected(bg.rect());
        const QRect ink = inkBounds(bg, search, isPaint);
        ASSERT_FALSE(ink.isEmpty()) << t.what;
        EXPECT_TRUE(t.box.adjusted(-1, -1, 1, 1).contains(ink))
            << t.what << " painted at x " << ink.left() << ".." << ink.right() << ", y " << ink.top() << ".."
            << ink.bottom();
        EXPECT_GE(ink.height(), t.box.height() - 2) << t.what;
        if (t.rightEdge)
            EXPECT_NEAR(ink.right(), t.box.right(), 1) << t.what;
        else
            EXPECT_GE(ink.width(), t.box.width() - 3) << t.what;
    }
}

TEST_F(BackgroundTest, FeltLinesAndBlackBand)
{
    // Green felt about RGB(0,76,7) on average where nothing is painted.
    double r = 0, g = 0, b = 0;
    const QRect felt(200, 100, 400, 200);
    for (int y = felt.top(); y <= felt.bottom(); ++y)
        for (int x = felt.left(); x <= felt.right(); ++x) {
            r += qRed(bg.pixel(x, y));
            g += qGreen(bg.pixel(x, y));
            b += qBlue(bg.pixel(x, y));
        }
    const double n = double(felt.width()) * felt.height();
    EXPECT_NEAR(r / n, 0, 12);
    EXPECT_NEAR(g / n, 76, 14);
    EXPECT_NEAR(b / n, 7, 12);

    for (int x = 0; x < bg.width(); ++x) {
        ASSERT_EQ(bg.pixel(x, 596), qRgb(255, 255, 255)) << "x " << x;
        ASSERT_EQ(bg.pixel(x, 598), qRgb(255, 255, 255)) << "x " << x;
    }
    // The band is black but for the logo at its right end.
    const QRect logo(QPoint(616, 605), QPoint(860, 627));
    const QRect band(QPoint(0, 599), QPoint(868, 639));
    const QRect drawn = inkBounds(bg, band, [](QRgb c) { return c != qRgb(0, 0, 0); });
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_TRUE(logo.contains(drawn)) << "logo at x " << drawn.left() << ".." << drawn.right() << ", y "
                                      << drawn.top() << ".." << drawn.bottom();
    EXPECT_GT(drawn.width(), logo.width() * 3 / 4);
}

TEST(HoldTag, BlackLettersOnAYellowPlate)
{
    const QImage tag = load("art/hold.gif");
    ASSERT_FALSE(tag.isNull());
    const auto yellow = [](QRgb c) { return qRed(c) > 200 && qGreen(c) > 150 && qBlue(c) < 120; };
    int plate = 0, letters = 0;
    for (int y = 0; y < tag.height(); ++y)
        for (int x = 0; x < tag.width(); ++x) {
            plate += yellow(tag.pixel(x, y));
            letters += isDarkInk(tag.pixel(x, y));
        }
    EXPECT_GT(plate, tag.width() * tag.height() / 2);
    EXPECT_GT(letters, 100);
}

} // namespace
