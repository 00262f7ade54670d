/*
 * Builds and drives TestTable: start fills TableServices with lambdas that record prompts,
 * questions, dialogs and about boxes into the fixture's public fields and answer from them, then
 * builds the composition and the main window and shows it. open, openAgain and close all discard
 * the previous window first, so a fixture holds at most one window with its composition. Clicks
 * and keys go through QTest to the real widgets, and the stored helpers tell "nothing stored"
 * apart from a stored empty text.
 */
#include "support/table_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "settings/settings_keys.h"
#include "ui/advisor_window.h"
#include "ui/picture_box.h"
#include "ui/small_hand_frame.h"

// A missing or undecodable file only fails the expectation; the image is still returned, converted
// to ARGB32 so it compares pixel by pixel with a box's picture.
QImage pictureFile(const QString& relativePath)
{
    QImage image(QStringLiteral(VANTORO_DATA_DIR "/") + relativePath);
    EXPECT_FALSE(image.isNull()) << relativePath.toStdString();
    return image.convertToFormat(QImage::Format_ARGB32);
}

TestTable::TestTable() : dataDir(QStringLiteral(VANTORO_DATA_DIR)) {}

TestTable::~TestTable()
{
    discard();
}

bool TestTable::open(uint64_t seed)
{
    // A second open replaces the first window, and the new generator restarts the draws from seed.
    discard();
    random = std::make_unique<Random>(seed);
    return start();
}

bool TestTable::openAgain()
{
    discard();
    // The existing generator is kept so the next run draws on from where the last stopped; only a
    // fixture that never opened gets the default seed.
    if (!random)
        random = std::make_unique<Random>(20070301);
    return start();
}

void TestTable::close()
{
    if (m_window)
        m_window->close();
    discard();
}

void TestTable::discard()
{
    // The window is made from the composition's services, so it goes first and never outlives
    // them.
    m_window.reset();
    m_root.reset();
}

bool TestTable::start()
{
    TableServices services;
    services.settings = settings;
    services.additions = &additions;
    services.random = random.get();
    services.sound = &sound;
    // Every lambda captures this, so the fixture must outlive the window; the destructor's discard
    // keeps that order.
    services.prompt = [this](QWidget*, const QString& text) { prompts << text; };
    services.askStartAfresh = [this](QWidget*, const QString& text) {
        startQuestions << text;
        return startAfresh;
    };
    if (!realResetDialog)
        services.resetBalanceDialog = [this](ISettingsStore& settings, QWidget*) {
            ++resetDialogs;
            return resetAnswer(settings);
        };
    services.aboutBox = [this](QWidget*) { ++aboutBoxes; };
    services.warnMistake = [this](QWidget*, const QString& text) {
        mistakeWarnings << text;
        return drawAnyway;
    };
    services.dataDir = dataDir;
    // The real reset dialog, when asked for, is the one the root makes.
    m_root = std::make_unique<TableComposition>(std::move(services));
    m_window = std::make_unique<MainWindow>(m_root->services());
    // A failed start-up returns before the window is shown.
    if (!m_window->load())
        return false;
    m_window->show();
    // Shown and active before any test input, so clicks and key presses land on this window.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    return true;
}

PictureBox* TestTable::picture(const QString& name) { return child<PictureBox>(name); }
QPushButton* TestTable::button(const QString& name) { return child<QPushButton>(name); }
QLabel* TestTable::label(const QString& name) { return child<QLabel>(name); }
SmallHandFrame* TestTable::frame(int k) { return child<SmallHandFrame>(QStringLiteral("frmSmallHand_%1").arg(k)); }

PictureBox* TestTable::smallCard(int k, int position)
{
    // Names are "pic{position + 1}_{k}": hand 2, position 0 gives "pic1_2".
    return child<PictureBox>(QStringLiteral("pic%1_%2").arg(position + 1).arg(k));
}

void TestTable::click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

void TestTable::clickButton(const char* name)
{
    click(button(QLatin1String(name)));
}

void TestTable::fastest()
{
    // Each click on cmdSpeed changes the delay; the loop stops at the first click that reaches 0.
    while (window().speedDelay() != 0)
        clickButton("cmdSpeed");
}

void TestTable::drawAndWait()
{
    clickButton("cmdDeal");
    // ASSERT in a void helper leaves only this helper; the calling test goes on after the failure
    // is recorded.
    ASSERT_TRUE(waitUntil([this] { return !model().revealing(); }));
}

void TestTable::storeBalance(const std::string& text)
{
    using namespace settings_keys;
    store.write(kBalanceApp, kBalanceSection, kBalanceKey, text);
}

void TestTable::storeSoundLevel(const std::string& text)
{
    using namespace settings_keys;
    store.write(kSoundApp, kSoundSection, kSoundLevelKey, text);
}

namespace {
std::optional<std::string> storedIn(ISettingsStore& store, std::string_view app, std::string_view section,
                                    std::string_view key)
{
    // An unlikely default marks "nothing there", so a stored empty text still counts as stored.
    const std::string none = "\x01none";
    std::string value = store.read(app, section, key, none);
    if (value == none)
        return std::nullopt;
    return value;
}
} // namespace

std::optional<std::string> TestTable::stored(std::string_view app, std::string_view section, std::string_view key)
{
    return storedIn(store, app, section, key);
}

std::optional<std::string> TestTable::storedAddition(std::string_view app, std::string_view section,
                                                     std::string_view key)
{
    return storedIn(additions, app, section, key);
}

void TableTest::SetUp()
{
    // Dropping the generator makes open seed a new one for each test.
    random.reset();
}

void TableTest::TearDown()
{
    discard();
}

void TestTable::press(Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    // With no focused control, the key goes to the window itself.
    QTest::keyClick(focus ? focus : &window(), key);
}

void TestTable::openAdvisor()
{
    // F2 is pressed only while the advisor is closed; then it must be open and is waited for until
    // visible.
    if (!advisor().isOpen())
        press(Qt::Key_F2);
    ASSERT_TRUE(advisor().isOpen());
    ASSERT_TRUE(waitUntil([this] { return advisor().isVisible(); }));
}

uint8_t TestTable::heldMask()
{
    return model().play().heldMask();
}
