/*
 * Sets up each table test: a global test environment makes the single QApplication, and open()
 * replaces any earlier window with one built from a fresh seeded generator and the fixture's
 * recording fakes. open() passes the settings stores, sound recorder, prompt and question
 * recorders and the reset dialog stub to TableComposition through TableServices, then builds
 * MainWindow from those services, loads it and shows it. The helpers find widgets by object name,
 * click through QTest and poll the event loop while a reveal runs. window(), model() and every
 * widget lookup dereference m_window, so they may only be used after open() has built it.
 */
#include "table_fixture.h"
#include "../support/table_application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "settings/settings_keys.h"
#include "ui/picture_box.h"
#include "ui/small_hand_frame.h"

namespace {
// One QApplication for the whole run, made after main() has started.
class QtEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        ensureTableApplication("ui_table_test");
    }
};
// The test framework takes ownership of the environment. Keeping the returned pointer in a static
// registers it during static start-up, before main runs the tests.
const auto* const kQt = testing::AddGlobalTestEnvironment(new QtEnvironment);
} // namespace

// The loop checks pred, gives up once more than timeoutMs has passed, and otherwise handles events
// for up to 5 ms and sleeps 1 ms. A pred that already holds returns true without processing any
// events.
bool waitUntil(const std::function<bool()>& pred, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!pred()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QTest::qSleep(1);
    }
    return true;
}

QImage pictureFile(const QString& relativePath)
{
    // Reference pictures are always read from the built data folder, not from dataDir, so they
    // stay right when a test points the window at a copy. A null image adds a failure that names
    // the path.
    QImage image(QStringLiteral(VANTORO_DATA_DIR "/") + relativePath);
    EXPECT_FALSE(image.isNull()) << relativePath.toStdString();
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool samePicture(const QPixmap& a, const QPixmap& b)
{
    // Both sides are converted to ARGB32 so that pixmaps stored in different formats compare by
    // their pixels alone.
    return a.toImage().convertToFormat(QImage::Format_ARGB32) == b.toImage().convertToFormat(QImage::Format_ARGB32);
}

void TableTest::SetUp()
{
    random.reset();
}

void TableTest::TearDown()
{
    // The window is destroyed before the composition whose services it was built from.
    m_window.reset();
    m_root.reset();
}

bool TableTest::open(uint64_t seed)
{
    m_window.reset();
    m_root.reset();
    // The generator is made from the seed on every open, so equal seeds deal equal cards.
    random = std::make_unique<Random>(seed);
    TableServices services;
    services.settings = &store;
    services.additions = &additions;
    services.random = random.get();
    services.sound = &sound;
    services.prompt = [this](QWidget*, const QString& text) { prompts << text; };
    services.askStartAfresh = [this](QWidget*, const QString& text) {
        startQuestions << text;
        return startAfresh;
    };
    // Unless realResetDialog is set, the stub counts each call and answers with resetAnswer.
    if (!realResetDialog)
        services.resetBalanceDialog = [this](ISettingsStore& settings, QWidget*) {
            ++resetDialogs;
            return resetAnswer(settings);
        };
    services.aboutBox = [this](QWidget*) { ++aboutBoxes; };
    services.dataDir = dataDir;
    // The real reset dialog, when asked for, is the one the root makes.
    m_root = std::make_unique<TableComposition>(std::move(services));
    m_window = std::make_unique<MainWindow>(m_root->services());
    // When load() fails, the window is kept unshown, so tests can still ask it, for example,
    // whether the player quit.
    if (!m_window->load())
        return false;
    m_window->show();
    // Waiting until the window is exposed and active lets QTest clicks and key presses reach it.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    return true;
}

PictureBox* TableTest::picture(const QString& name) { return child<PictureBox>(name); }
QPushButton* TableTest::button(const QString& name) { return child<QPushButton>(name); }
QLabel* TableTest::label(const QString& name) { return child<QLabel>(name); }
SmallHandFrame* TableTest::frame(int k) { return child<SmallHandFrame>(QStringLiteral("frmSmallHand_%1").arg(k)); }

PictureBox* TableTest::smallCard(int k, int position)
{
    // Small cards are numbered from 1 in their names, so position 0 of hand k is pic1_k.
    return child<PictureBox>(QStringLiteral("pic%1_%2").arg(position + 1).arg(k));
}

void TableTest::click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

void TableTest::clickButton(const char* name)
{
    click(button(QLatin1String(name)));
}

void TableTest::fastest()
{
    // From the starting delay of 100, a single press reaches 0.
    while (window().speedDelay() != 0)
        clickButton("cmdSpeed");
}

void TableTest::drawAndWait()
{
    clickButton("cmdDeal");
    // An ASSERT in a void helper returns only from the helper, so the calling test goes on after a
    // timeout with this failure recorded.
    ASSERT_TRUE(waitUntil([this] { return !model().revealing(); }));
}

void TableTest::storeBalance(const std::string& text)
{
    using namespace settings_keys;
    // The text is written as it is, so tests can store values that are not numbers.
    store.write(kBalanceApp, kBalanceSection, kBalanceKey, text);
}

void TableTest::storeSoundLevel(const std::string& text)
{
    using namespace settings_keys;
    store.write(kSoundApp, kSoundSection, kSoundLevelKey, text);
}

namespace {
std::optional<std::string> storedIn(ISettingsStore& store, std::string_view app, std::string_view section,
                                    std::string_view key)
{
    // The marker default tells a missing key apart from any stored value; a stored value equal to
    // the marker would read as missing.
    const std::string none = "\x01none";
    std::string value = store.read(app, section, key, none);
    if (value == none)
        return std::nullopt;
    return value;
}
} // namespace

std::optional<std::string> TableTest::stored(std::string_view app, std::string_view section, std::string_view key)
{
    return storedIn(store, app, section, key);
}

std::optional<std::string> TableTest::storedAddition(std::string_view app, std::string_view section,
                                                     std::string_view key)
{
    return storedIn(additions, app, section, key);
}
