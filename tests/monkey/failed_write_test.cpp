// A write that fails for real (a folder where the settings file should be, a
// full disk) at Cash Out or at the balance reset: the player is told, the
// table stays open with its balance, and the file on disk is as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

#include "settings/ini_settings_store.h"
#include "settings/settings_keys.h"
#include "settings/stored_values.h"
#include "support/file_size_limit.h"
#include "support/file_text.h"
#include "support/scratch_folder.h"
#include "support/table_fixture.h"
#include "ui/reset_balance_dialog.h"

namespace fs = std::filesystem;
using namespace settings_keys;

namespace {

// The two ways a write is made to fail: FolderInTheWay puts a folder where the settings file lies,
// FullDisk holds a FileSizeLimit for as long as the FaultOn that made it lives.
enum class Fault { FolderInTheWay, FullDisk };
// The player's action whose write meets the fault: the Cash Out button, or OK in the balance reset
// dialog.
enum class Moment { CashOut, Reset };

// One parameter of the suite; name becomes the test's suffix through the name generator given to
// INSTANTIATE_TEST_SUITE_P.
struct Case {
    Fault fault;
    Moment moment;
    const char* name;
};

// Each case gets a fresh scratch folder seeded with a balance of 5000, opens the table over it,
// lets one write fail, then checks the table, the label and the file.
class FailedWrite : public testing::TestWithParam<Case> {
protected:
    // SetUp runs before the test body creates `store`, so this seeding store has written 5000 and
    // the notes to disk by the time the table's store reads the file.
    void SetUp() override
    {
        IniSettingsStore seed(file);
        ASSERT_TRUE(writeBalance(seed, 5000));
        // Enough text that a rewrite passes the file-size limit of the full disk.
        ASSERT_TRUE(seed.write("notes", "notes", "notes", std::string(8192, 'n')));
    }
    // TearDown also runs after a failed ASSERT has left the body early, so the table is discarded
    // in every case.
    void TearDown() override { table.discard(); }

    // The table over the settings file, with its own reset dialog.
    void open()
    {
        // `store` must already be made in the test body: before that store.get() is null and the
        // table would open without a settings store.
        table.settings = store.get();
        table.realResetDialog = true;
        // An ASSERT here returns only from open(); the test body then goes on with `window` still
        // null.
        ASSERT_TRUE(table.open(99));
        window = &table.window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    // Null if the window has no push button of that object name; `window` must have been set by
    // open() first.
    QPushButton* button(const char* name) { return window->findChild<QPushButton*>(QLatin1String(name)); }

    // Makes every write fail from here until the end of scope.
    struct FaultOn {
        // For the folder fault the file's bytes are kept, the file removed and a folder with a
        // child made at its path, so the file cannot be written there until the destructor undoes
        // it.
        FaultOn(Fault f, const fs::path& file) : fault(f), file(file)
        {
            if (fault == Fault::FolderInTheWay) {
                saved = slurp(file);
                fs::remove(file);
                fs::create_directories(file / "in the way");
            } else {
                // The size limit is held in the optional and ends when the FaultOn is destroyed at
                // the end of its scope.
                full.emplace();
            }
        }
        // Only the folder fault needs undoing by hand: the folder and its child go and the saved
        // bytes are written back, so the later comparison with `before` can succeed.
        ~FaultOn()
        {
            if (fault == Fault::FolderInTheWay) {
                fs::remove_all(file);
                std::ofstream(file, std::ios::binary) << saved;
            }
        }
        Fault fault;
        fs::path file;
        // The settings file's exact bytes from before the folder fault; empty for the full-disk
        // fault.
        std::string saved;
        std::optional<FileSizeLimit> full;
    };

    ScratchFolder scratch{"vantoro-failed-write"};
    // Members are initialised in declaration order, so `scratch` exists before its path is read
    // here and `dir` before `file` is built from it.
    fs::path dir = scratch.path();
    fs::path file = dir / "settings.ini";
    // Made in the test body, not the fixture, so it opens the file only after SetUp has seeded it.
    std::unique_ptr<IniSettingsStore> store;
    TestTable table;
    // A reference into `table`, which is declared before it and so is already built when this
    // binds.
    QStringList& prompts = table.prompts;
    MainWindow* window = nullptr;
};

TEST_P(FailedWrite, TellsThePlayerAndKeepsTheTableAndItsBalance)
{
    const Case c = GetParam();
    store = std::make_unique<IniSettingsStore>(file);
    open();
    // The 5000 written by SetUp, read back through the table's own store.
    ASSERT_EQ(window->model().credits(), 5000);
    // The file as it was before any fault; after the fault it must still match this, byte for
    // byte.
    const std::string before = slurp(file);
    auto* credits = window->findChild<QLabel*>(QStringLiteral("lblCredits"));

    {
        // The fault lasts only until the closing brace of this block, so the Cash Out at the end
        // runs with room again and, for the folder fault, with the original file back in place.
        FaultOn fault(c.fault, file);
        if (c.moment == Moment::CashOut) {
            QTest::mouseClick(button("cmdCashOut"), Qt::LeftButton);
            ASSERT_FALSE(prompts.isEmpty());
            EXPECT_TRUE(prompts.back().contains(QLatin1String("could not be saved"))) << prompts.back().toStdString();
        } else {
            // The player types 700 and presses OK: refused with a message, the
            // dialog stays; then Cancel.
            int answered = 0;
            // Clicking cmdReset does not return until the dialog closes, so the dialog is answered
            // from this timer, whose zero interval lets it fire whenever the event loop turns, the
            // dialog's own loop included.
            QTimer answerer;
            answerer.setInterval(0);
            QObject::connect(&answerer, &QTimer::timeout, [&] {
                auto* dialog = qobject_cast<frmResetBalance*>(QApplication::activeModalWidget());
                if (!dialog || !dialog->isVisible())
                    return;
                // `answered` counts the ticks that found the dialog showing: the first tick types
                // 700 and presses OK, which must be refused; the next presses Cancel. Two
                // therefore means one refusal followed by one Cancel.
                if (answered++ == 0) {
                    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("txtCreds")), QStringLiteral("700"));
                    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
                    EXPECT_TRUE(dialog->isVisible()) << "the dialog closed although nothing was saved";
                } else {
                    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
                }
            });
            answerer.start();
            QTest::mouseClick(button("cmdReset"), Qt::LeftButton);
            answerer.stop();
            EXPECT_EQ(answered, 2);
            ASSERT_FALSE(prompts.isEmpty());
            EXPECT_TRUE(prompts.back().contains(QLatin1String("could not be saved"))) << prompts.back().toStdString();
        }
        // A non-empty lastError shows that the write actually reached the store and failed there.
        EXPECT_FALSE(store->lastError().empty());
        if (c.fault == Fault::FolderInTheWay) {
            // The folder is still in place, so nothing removed it to get the write through.
            EXPECT_TRUE(fs::is_directory(file / "in the way"));
        }
    }

    EXPECT_TRUE(window->isVisible());
    // The balance, its label and the Cash Out button are all as they were, so the refused write
    // changed nothing the player can see.
    EXPECT_EQ(window->model().credits(), 5000);
    EXPECT_EQ(credits->text(), QStringLiteral("5000"));
    EXPECT_TRUE(button("cmdCashOut")->isEnabled());
    EXPECT_EQ(slurp(file), before);
    // Only settings.ini may be left in the folder: a temporary or backup file from a half-done
    // write would be reported here.
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename(), "settings.ini") << "left behind: " << e.path();

    // With room again the same button works.
    QTest::mouseClick(button("cmdCashOut"), Qt::LeftButton);
    // With room again, Cash Out closes the window, and a fresh store reads the unchanged 5000 back
    // from disk.
    EXPECT_FALSE(window->isVisible());
    IniSettingsStore reread(file);
    EXPECT_EQ(readBalance(reread).value, 5000);
}

// Every fault is paired with every moment: four cases, each named by its `name` field.
INSTANTIATE_TEST_SUITE_P(Faults, FailedWrite,
                         testing::Values(Case{Fault::FolderInTheWay, Moment::CashOut, "FolderAtCashOut"},
                                         Case{Fault::FolderInTheWay, Moment::Reset, "FolderAtReset"},
                                         Case{Fault::FullDisk, Moment::CashOut, "FullDiskAtCashOut"},
                                         Case{Fault::FullDisk, Moment::Reset, "FullDiskAtReset"}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
