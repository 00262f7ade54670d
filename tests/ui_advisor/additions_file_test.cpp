// The advisor's values in a player's real files: kept by an older version in
// the table's settings file, they move once into the additions file beside
// it, and the settings file is left holding exactly the table's own values.
#include <gtest/gtest.h>

#include <QTest>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>

#include "analysis/play_statistics.h"
#include "app/table_composition.h"
#include "cards/random.h"
#include "settings/ini_settings_store.h"
#include "support/file_text.h"
#include "support/recording_table_sound.h"
#include "support/scratch_folder.h"
#include "ui/advisor_window.h"
#include "ui/main_window.h"

namespace {

struct Files {
    std::filesystem::path settings, additions;
};

// The real table over a settings file, built as the game builds it.
struct TableOverFile {
    explicit TableOverFile(const std::filesystem::path& settingsFile) : store(settingsFile)
    {
        TableServices services;
        services.settings = &store;
        services.random = &random;
        services.sound = &sound;
        services.prompt = [this](QWidget*, const QString& said) { prompts << said; };
        services.dataDir = QStringLiteral(VANTORO_DATA_DIR);
        root = std::make_unique<TableComposition>(std::move(services));
        window = std::make_unique<MainWindow>(root->services());
    }

    IniSettingsStore store;
    Random random{11};
    RecordingTableSound sound;
    QStringList prompts;
    std::unique_ptr<TableComposition> root;
    std::unique_ptr<MainWindow> window;
};

// Starts the table, checks it, and ends it with Cash Out (which writes the
// table's own values).
void playOnce(const Files& files, const std::function<void(MainWindow&)>& check)
{
    TableOverFile table(files.settings);
    MainWindow& window = *table.window;
    ASSERT_TRUE(window.load());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(table.prompts.isEmpty()) << table.prompts.join(QLatin1Char('|')).toStdString();
    check(window);
    QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("cmdCashOut")), Qt::LeftButton);
}

TEST(AdditionsFile, TheAdvisorsValuesMoveOutOfTheSettingsFileOnceAndLoseNothing)
{
    ScratchFolder scratch("vantoro-additions-file");
    const Files files{scratch.path() / "settings.ini", scratch.path() / "additions.ini"};

    analysis::PlayStatistics played;
    std::array<Category, 50> hands{};
    hands.fill(Category::None);
    played.addPlay(250, 40, 180.5, 190.25, hands);
    // Written as an older version left it: the advisor's section among the
    // table's own, with a note of the player's.
    const std::string tableOwn = "[MOX50/Fsec]\nFset=4321\n\n; my notes\n[Other/Thing]\nx=1\n\n"
                                 "[System64 Runtime Certificate/REG50]\nFsound=1\n";
    spit(files.settings, tableOwn + "\n[Vantoro/Advisor]\nOpen=1\nStatistics=" + played.toText() + "\n");

    playOnce(files, [&](MainWindow& window) {
        EXPECT_EQ(window.model().credits(), 4321);
        ASSERT_NE(window.advisor(), nullptr);
        EXPECT_TRUE(window.advisor()->isOpen());
        EXPECT_EQ(window.advisor()->statistics(), played);
    });
    EXPECT_EQ(slurp(files.settings), tableOwn) << "only the table's values and the player's lines stay";
    IniSettingsStore additions(files.additions);
    EXPECT_EQ(additions.read("Vantoro", "Advisor", "Open", "?"), "1");
    EXPECT_EQ(additions.read("Vantoro", "Advisor", "Statistics", "?"), played.toText());

    // The next start reads them from the additions file, and the settings
    // file stays as it is.
    playOnce(files, [&](MainWindow& window) {
        EXPECT_TRUE(window.advisor()->isOpen());
        EXPECT_EQ(window.advisor()->statistics(), played);
    });
    EXPECT_EQ(slurp(files.settings), tableOwn);
    // Moved: the zoom, the recall and the pay-table choices all go to the
    // additions file, as the advisor's values do.
    const TableOverFile table(files.settings);
    const TableServices& services = table.root->services();
    EXPECT_NE(services.additions, &table.store);
    EXPECT_EQ(services.ownAdditions(), services.additions);
    EXPECT_EQ(services.recall, services.additions);
    EXPECT_EQ(services.payChoices, services.additions);
}

TEST(AdditionsFile, AnAdditionsFileThatCannotBeWrittenLeavesTheValuesWhereTheyWereAndSaysSo)
{
    ScratchFolder scratch("vantoro-additions-blocked");
    const Files files{scratch.path() / "settings.ini", scratch.path() / "additions.ini"};
    // A folder in the additions file's place: nothing can be written there.
    std::filesystem::create_directory(files.additions);
    const std::string before = "[MOX50/Fsec]\nFset=700\n\n[Vantoro/Advisor]\nOpen=1\n";
    spit(files.settings, before);

    TableOverFile table(files.settings);
    ASSERT_TRUE(table.window->load());
    const QStringList& prompts = table.prompts;
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].contains("could not be moved")) << prompts[0].toStdString();
    // The advisor still finds its values, in the settings file for now.
    EXPECT_TRUE(table.window->advisor()->isOpen());
    EXPECT_EQ(slurp(files.settings), before);
    // Nothing else joins them there: the zoom is not kept at all, and the
    // recall and the pay-table choices still go to the additions file's store.
    const TableServices& services = table.root->services();
    EXPECT_EQ(services.additions, &table.store);
    EXPECT_EQ(services.ownAdditions(), nullptr);
    ASSERT_NE(services.recall, nullptr);
    EXPECT_NE(services.recall, &table.store);
    EXPECT_EQ(services.payChoices, services.recall);
    // No zoom is kept then, and none is read: the table as written.
    EXPECT_EQ(table.window->zoom(), 100);
    EXPECT_EQ(table.window->size(), QSize(869, 641));
}

} // namespace
