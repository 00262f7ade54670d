#pragma once
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/table_composition.h"
#include "cards/random.h"
#include "settings/settings_store.h"
#include "support/recording_table_sound.h"
#include "support/same_picture.h"
#include "support/wait_until.h"
#include "ui/main_window.h"

class AdvisorWindow;

class PictureBox;
class QPushButton;
class QLabel;
class SmallHandFrame;

// The picture file's decoded pixels, to compare with what a box shows.
QImage pictureFile(const QString& relativePath);

// One table window over an in-memory store (or a store the test gives), a
// seeded generator, a recording sound manager and recorded message boxes. The
// reset dialog is answered by resetAnswer (nothing stored, not accepted,
// unless a test says otherwise). A plain class, so that a driver of its own
// (the monkey) plays the same table the widget tests do.
class TestTable {
public:
    TestTable();
    ~TestTable();
    TestTable(const TestTable&) = delete;
    TestTable& operator=(const TestTable&) = delete;

    // Builds the window, runs its start-up and shows it; false if start-up failed.
    bool open(uint64_t seed = 20070301);
    // The next run over the same store, the generator going on where it was.
    bool openAgain();
    // Closes the window as its close box does and drops it and its services.
    void close();
    // Drops the window and its services without closing it first.
    void discard();
    bool isOpen() const { return m_window != nullptr; }
    MainWindow& window() { return *m_window; }
    // The truth about the play the window shows.
    const TableModel& model() { return m_window->model(); }

    template <typename T>
    T* child(const QString& name)
    {
        auto* w = m_window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    PictureBox* picture(const QString& name);
    QPushButton* button(const QString& name);
    QLabel* label(const QString& name);
    SmallHandFrame* frame(int k);
    PictureBox* smallCard(int k, int position); // position 0..4

    void click(QWidget* widget);
    // Keys as the player types them: to the control that has the focus.
    void press(Qt::Key key);
    AdvisorWindow& advisor() { return *window().advisor(); }
    // The pays the table pays now, as the pay-table dialog leaves them.
    PaySchedule& paySchedule() { return m_root->paySchedule(); }
    // Opens the advisor unless it is open already (as it is in a run after
    // one that left it open).
    void openAdvisor();
    // The held positions of the large hand, bit p for position p.
    uint8_t heldMask();
    void clickButton(const char* name);
    // Speed 0, so a draw reveals as fast as the event loop goes.
    void fastest();
    // Clicks Deal to draw and waits until every hand is shown.
    void drawAndWait();
    void storeBalance(const std::string& text);
    void storeSoundLevel(const std::string& text);
    // What the in-memory store holds at that address; none when nothing is there.
    std::optional<std::string> stored(std::string_view app, std::string_view section, std::string_view key);
    // The same in the additions store (what the game keeps beyond the table's values).
    std::optional<std::string> storedAddition(std::string_view app, std::string_view section, std::string_view key);

    MemorySettingsStore store;
    // What the game keeps beyond the table's values (the advisor's).
    MemorySettingsStore additions;
    // Where the table keeps its settings: store, unless a test gives another
    // (a real file) before open().
    ISettingsStore* settings = &store;
    std::unique_ptr<Random> random;
    RecordingTableSound sound;
    QStringList prompts;
    // The question about unreadable settings: asked texts, and the answer
    // (by default the player starts afresh).
    QStringList startQuestions;
    bool startAfresh = true;
    int resetDialogs = 0;
    // What the reset dialog does: by default the player cancels it.
    std::function<bool(ISettingsStore&)> resetAnswer = [](ISettingsStore&) { return false; };
    bool realResetDialog = false; // the table's own frmResetBalance instead of resetAnswer
    int aboutBoxes = 0;
    // The warning before a costly draw: asked texts, and the answer (by
    // default the player changes the hold).
    QStringList mistakeWarnings;
    bool drawAnyway = false;
    QString dataDir;

private:
    bool start();

    std::unique_ptr<TableComposition> m_root;
    std::unique_ptr<MainWindow> m_window;
};

// The table as a GoogleTest fixture: a fresh generator for every test, the
// window gone when the test ends.
class TableTest : public testing::Test, public TestTable {
protected:
    void SetUp() override;
    void TearDown() override;
};
