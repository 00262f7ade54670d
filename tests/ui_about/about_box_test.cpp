#include "ui/about_box.h"

#include <gtest/gtest.h>

#include "support/text_fit.h"

#include "ui/table_fonts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// Takes the place of the browser: records the pages it is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void openUrl(const QUrl& url) { opened << url; }
};

class AboutBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        // A data folder of our own with just an icon, so the box finds its
        // icon without the generated artwork.
        QDir(data.path()).mkpath(QStringLiteral("art/icons"));
        QImage icon(48, 48, QImage::Format_ARGB32);
        icon.fill(Qt::darkGreen);
        ASSERT_TRUE(icon.save(data.filePath(QStringLiteral("art/icons/48.png"))));
        box = std::make_unique<frmAbout>(data.path(), nullptr);
    }

    void showBox()
    {
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        box->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
    }

    template <typename T>
    T* child(const char* name) const
    {
        auto* w = box->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    QTemporaryDir data;
    std::unique_ptr<frmAbout> box;
};

TEST_F(AboutBoxTest, WindowAsDrawn)
{
    EXPECT_EQ(box->windowTitle(), "About");
    EXPECT_EQ(box->size(), QSize(383, 521));
    EXPECT_EQ(box->minimumSize(), box->maximumSize());
    EXPECT_FALSE(box->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(box->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(box->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(box->palette().color(QPalette::Window), QColor(255, 192, 128));
    EXPECT_FALSE(box->windowIcon().isNull());
}

// The fonts the box was drawn for and the shipped fonts that stand in for them.
QString standIn(const char* written)
{
    return qstrcmp(written, "MS Serif") == 0 ? table_fonts::kSerif : table_fonts::kSans;
}

struct LabelCase {
    const char* name;
    QRect place; // empty size: sized to its one-line text
    QString text;
    QColor colour;
    const char* family;
    int points;
    bool bold;
    bool underline;
};

TEST_F(AboutBoxTest, LabelsAsDrawn)
{
    const QColor teal(0, 128, 128);
    const QColor plain = box->palette().color(QPalette::WindowText);
    const LabelCase cases[] = {
        {"Label2", {8, 16, 145, 33}, "Brisko", teal, "MS Serif", 24, true, true},
        {"Label6", {24, 48, 161, 33}, "Vantoro", teal, "MS Serif", 24, true, true},
        {"Label7", {8, 80, 185, 33}, "Video Poker", teal, "MS Serif", 24, true, true},
        {"Label8", {112, 112, 65, 25}, "v 2.9", teal, "MS Sans Serif", 18, false, false},
        {"Label10", {16, 128, 73, 17}, "March 2007", plain, "MS Sans Serif", 8, false, false},
        {"Label13", {16, 168, 169, 25}, "Basic Button Functions:", plain, "MS Sans Serif", 12, false, true},
        {"Label9", {32, 192, 209, 17}, "Max Bet - Bet 5 credits on all hands", plain, "MS Sans Serif", 8, false,
         false},
        {"Label11", {32, 216, 289, 25},
         "To HOLD cards, click on the card or the HOLD button below the card.  The card will be held for all hands.",
         plain, "MS Sans Serif", 8, false, false},
        {"Label12", {32, 256, 289, 17}, "Click on the CASH OUT button to save the game and Quit", plain,
         "MS Sans Serif", 8, false, false},
        {"Label14", {67, 288, 233, 25}, "See Pay Tables for payouts", plain, "MS Sans Serif", 12, true, false},
        {"Label16", {32, 352, 329, 25}, "https://vantoro.example.org/", QColor(0, 0, 255), "MS Sans Serif", 12,
         true, true},
        {"Label17", {16, 392, 313, 17}, "I want to hear from you!  Send suggestions and comments to:", plain,
         "MS Sans Serif", 8, false, false},
        {"Label18", {32, 408, 225, 17}, "feedback@vantoro.example.org", plain, "MS Sans Serif", 8, false, false},
        {"Label1", {77, 432, 0, 0}, "Game design and code: the Vantoro team", plain, "MS Sans Serif", 8, false,
         false},
        {"lblThanks", {59, 456, 0, 0}, "Thanks to our artist for the card and table artwork", plain,
         "MS Sans Serif", 8, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QLabel* label = child<QLabel>(c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->pos(), c.place.topLeft());
        if (!c.place.isEmpty()) {
            EXPECT_EQ(label->size(), c.place.size());
        } else {
            // One line, wide enough for its text and within the window.
            EXPECT_EQ(label->height(), label->sizeHint().height());
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(c.text));
            EXPECT_LE(label->geometry().right(), box->width());
        }
        // Every text shows whole: every letter drawn in the box as it is drawn
        // with room to spare.
        EXPECT_EQ(text_fit::missingText(*const_cast<QLabel*>(label)).toStdString(), "");
        EXPECT_EQ(label->palette().color(QPalette::WindowText), c.colour);
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(255, 192, 128));
        EXPECT_TRUE(label->autoFillBackground());
        EXPECT_TRUE(label->alignment() & Qt::AlignLeft);
        // The stand-in for the written font, really there, at the written size
        // in pixels (so the same at any logical DPI).
        EXPECT_EQ(label->font().family(), standIn(c.family));
        EXPECT_EQ(QFontInfo(label->font()).family(), standIn(c.family)) << "a declared font is missing";
        EXPECT_EQ(label->font().pixelSize(), table_fonts::pixelsForPoints(c.points));
        EXPECT_EQ(label->font().bold(), c.bold);
        EXPECT_EQ(label->font().underline(), c.underline);
    }
}

TEST_F(AboutBoxTest, OkHasTheFocusAndIsTheDefaultButton)
{
    showBox();
    auto* ok = child<QPushButton>("cmdClose");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "&OK");
    EXPECT_EQ(ok->geometry(), QRect(296, 488, 73, 25));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(QApplication::focusWidget(), ok);
    // Nothing else takes the focus, so OK is first in the focus order.
    for (const QWidget* w : box->findChildren<QWidget*>()) {
        if (w != ok) {
            EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->objectName().toStdString();
        }
    }
}

TEST_F(AboutBoxTest, EnterClosesTheModalBox)
{
    QTimer::singleShot(0, [] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        QTest::keyClick(modal, Qt::Key_Return);
    });
    EXPECT_EQ(box->exec(), QDialog::Accepted);
    EXPECT_FALSE(box->isVisible());
}

TEST_F(AboutBoxTest, EscapeDoesNotCloseIt)
{
    showBox();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(box->isVisible());
}

TEST_F(AboutBoxTest, OkClickCloses)
{
    showBox();
    QTest::mouseClick(child<QPushButton>("cmdClose"), Qt::LeftButton);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->result(), QDialog::Accepted);
}

TEST_F(AboutBoxTest, LinkOpensTheWebPageAndTheBoxStaysOpen)
{
    UrlRecorder browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "openUrl");
    showBox();
    auto* link = child<QLabel>("Label16");
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(link, Qt::RightButton); // not a click on the link
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0], QUrl(frmAbout::kWebAddress));
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>("cmdClose"));
}

TEST_F(AboutBoxTest, LinkWithNoBrowserLeavesTheBoxAsItWas)
{
    // A handler that opens nothing stands for a machine without a browser.
    QObject nowhere;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &nowhere, "noSuchSlot");
    showBox();
    QTest::mouseClick(child<QLabel>("Label16"), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_TRUE(box->isVisible());
}

// The generated logo, where the artwork has been built: drawn from the top-left
// corner at its own size and clipped by the smaller box.
TEST_F(AboutBoxTest, LogoIsShownUnscaled)
{
    const QString built = QStringLiteral(VANTORO_DATA_DIR);
    if (!QFileInfo::exists(built + QStringLiteral("/art/logo.gif")))
        GTEST_SKIP() << "artwork not generated in " << built.toStdString();
    frmAbout withArt(built, nullptr);
    const auto* picture = withArt.findChild<QLabel*>(QStringLiteral("Picture1"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), QRect(208, 0, 177, 193));
    EXPECT_EQ(picture->pixmap().size(), QSize(181, 195));
    EXPECT_FALSE(picture->hasScaledContents());
}

} // namespace

#include "about_box_test.moc"

TEST_F(AboutBoxTest, TextFitTellsACutOffLabel)
{
    // The check the label tests rely on sees a title that its box cuts off,
    // across or down.
    auto* title = child<QLabel>("Label7");
    ASSERT_NE(title, nullptr);
    title->resize(120, 33);
    EXPECT_NE(text_fit::missingText(*title).toStdString(), "");
    title->resize(185, 20);
    EXPECT_NE(text_fit::missingText(*title).toStdString(), "");
    title->resize(185, 33);
    EXPECT_EQ(text_fit::missingText(*title).toStdString(), "");
}
