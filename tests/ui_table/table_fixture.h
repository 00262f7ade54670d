#pragma once
#include <gtest/gtest.h>

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/table_composition.h"
#include "cards/random.h"
#include "settings/settings_store.h"
#include "ui/main_window.h"
#include "ui/table_sound.h"

class PictureBox;
class QPushButton;
class QLabel;
class SmallHandFrame;

// Records what the table asks of its sound manager.
class RecordingSound : public ITableSound {
public:
    void pumpTheJam(std::string_view event) override { events.emplace_back(event); }
    void setPlayStatus(bool play) override { playStatus.push_back(play); }
    void shutDown() override { ++shutDowns; }

    std::vector<std::string> events;
    std::vector<bool> playStatus;
    int shutDowns = 0;
};

// Processes events until pred() holds or the time runs out.
bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 10000);
// The picture file's decoded pixels, to compare with what a box shows.
QImage pictureFile(const QString& relativePath);
bool samePicture(const QPixmap& a, const QPixmap& b);

// One table window over an in-memory store, a seeded generator, a recording
// sound manager and recorded message boxes. The reset dialog is answered by
// resetAnswer (nothing stored, not accepted, unless a test says otherwise).
class TableTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the window, runs its start-up and shows it; false if start-up failed.
    bool open(uint64_t seed = 20070301);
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
    void clickButton(const char* name);
    // Speed 0, so a draw reveals as fast as the event loop goes.
    void fastest();
    // Clicks Deal to draw and waits until every hand is shown.
    void drawAndWait();
    void storeBalance(const std::string& text);
    void storeSoundLevel(const std::string& text);
    std::optional<std::string> stored(std::string_view app, std::string_view section, std::string_view key);
    // The same in the additions store (what the game keeps beyond the table's values).
    std::optional<std::string> storedAddition(std::string_view app, std::string_view section, std::string_view key);

    MemorySettingsStore store;
    MemorySettingsStore additions;
    std::unique_ptr<Random> random;
    RecordingSound sound;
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
    QString dataDir = QStringLiteral(VANTORO_DATA_DIR);

private:
    std::unique_ptr<TableComposition> m_root;
    std::unique_ptr<MainWindow> m_window;
};
