// Moving the advisor's values out of the table's settings into the additions
// file: nobody loses statistics, a value already moved is never replaced by
// an old copy, and the table's settings end as the table itself stores them.
#include "settings/additions_migration.h"
#include "settings/additions_store.h"
#include "settings/advisor_values.h"
#include "settings/ini_settings_store.h"
#include "settings/settings_keys.h"
#include "settings/stored_values.h"
#include "support/file_text.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace fs = std::filesystem;
using namespace settings_keys;
using Outcome = MigrationResult::Outcome;

namespace {

using Maybe = std::optional<std::string>;

// Open and Statistics as a store holds them (none: not stored).
struct AdvisorPair {
    Maybe open, statistics;
    bool operator==(const AdvisorPair&) const = default;
};

AdvisorPair storedIn(MemorySettingsStore& store)
{
    auto get = [&](std::string_view key) -> Maybe {
        const auto it = store.values.find(std::string(kAdvisorApp) + '\x1f' + std::string(kAdvisorSection) + '\x1f' +
                                          std::string(key));
        return it == store.values.end() ? Maybe() : Maybe(it->second);
    };
    return {get(kAdvisorOpenKey), get(kAdvisorStatisticsKey)};
}

void put(MemorySettingsStore& store, const AdvisorPair& pair)
{
    if (pair.open)
        store.values[std::string(kAdvisorApp) + '\x1f' + std::string(kAdvisorSection) + '\x1f' +
                     std::string(kAdvisorOpenKey)] = *pair.open;
    if (pair.statistics)
        store.values[std::string(kAdvisorApp) + '\x1f' + std::string(kAdvisorSection) + '\x1f' +
                     std::string(kAdvisorStatisticsKey)] = *pair.statistics;
}

const std::string kOldStats = "plays:12|bet:60|won:45|chosen:10|best:8";
const std::string kNewStats = "plays:30|bet:150|won:90|chosen:25|best:20";

TEST(MigrateAdditions, MovesWhatOnlyTheTableHoldsAndKeepsWhatTheAdditionsHold)
{
    struct Case {
        const char* name;
        AdvisorPair table, additions;
        bool additionsFail = false, tableUnreadable = false, tableRemoveFails = false;
        Outcome outcome;
        AdvisorPair tableAfter, additionsAfter;
        bool additionsInUse;
    };
    const AdvisorPair none;
    const AdvisorPair old{"1", kOldStats};
    const Case cases[] = {
        {"nothing anywhere", none, none, false, false, false, Outcome::NothingToMove, none, none, true},
        {"moved before", none, {"0", kNewStats}, false, false, false, Outcome::NothingToMove, none,
         {"0", kNewStats}, true},
        {"both to move", old, none, false, false, false, Outcome::Moved, none, old, true},
        {"only the statistics", {Maybe(), kOldStats}, none, false, false, false, Outcome::Moved, none,
         {Maybe(), kOldStats}, true},
        {"only the open state", {"1", Maybe()}, none, false, false, false, Outcome::Moved, none, {"1", Maybe()},
         true},
        {"an empty statistics text still moves", {Maybe(), ""}, none, false, false, false, Outcome::Moved, none,
         {Maybe(), ""}, true},
        {"a text like the missing-value marker", {"\x01none", "\x02none"}, none, false, false, false,
         Outcome::Moved, none, {"\x01none", "\x02none"}, true},
        // An earlier move could not take the old copy out; the advisor has used
        // the additions since, so theirs is newer and the old copy only goes.
        {"the additions hold both already", old, {"0", kNewStats}, false, false, false, Outcome::Moved, none,
         {"0", kNewStats}, true},
        {"the additions hold the statistics already", old, {Maybe(), kNewStats}, false, false, false,
         Outcome::Moved, none, {"1", kNewStats}, true},
        {"the additions cannot be written", old, none, true, false, false, Outcome::CopyFailed, old, none, false},
        {"the additions cannot be written, nothing to move", none, none, true, false, false,
         Outcome::NothingToMove, none, none, true},
        {"the table cannot be read", old, none, false, true, false, Outcome::TableUnreadable, old, none, false},
        {"the table cannot be read, moved before", old, {"0", kNewStats}, false, true, false,
         Outcome::TableUnreadable, old, {"0", kNewStats}, true},
        {"the old copy cannot be taken out", old, none, false, false, true, Outcome::RemoveFailed, old, old, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySettingsStore table, additions;
        ASSERT_TRUE(writeBalance(table, 4321));
        put(table, c.table);
        put(additions, c.additions);
        additions.failWrites = c.additionsFail;
        table.failWrites = c.tableRemoveFails;
        if (c.tableUnreadable)
            table.unreadable = "The settings file cannot be read.";
        const int tableWrites = table.writes, additionsWrites = additions.writes;

        const MigrationResult r = migrateAdditions(table, additions);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.additionsInUse, c.additionsInUse);
        EXPECT_EQ(r.error.empty(), c.outcome != Outcome::CopyFailed && c.outcome != Outcome::RemoveFailed)
            << r.error;
        EXPECT_EQ(storedIn(table), c.tableAfter);
        EXPECT_EQ(storedIn(additions), c.additionsAfter);
        table.unreadable.clear();
        EXPECT_EQ(readBalance(table).value, 4321);
        EXPECT_EQ(additions.values.size(), size_t(c.additionsAfter.open.has_value()) +
                                               size_t(c.additionsAfter.statistics.has_value()));
        // Nothing to do is done without a write.
        if (c.outcome == Outcome::NothingToMove || c.outcome == Outcome::TableUnreadable) {
            EXPECT_EQ(table.writes, tableWrites);
            EXPECT_EQ(additions.writes, additionsWrites);
        }
        if (c.outcome == Outcome::CopyFailed) {
            EXPECT_EQ(table.writes, tableWrites); // not even a removal tried
        }
    }
}

// A move whose removal failed, a session of play, then the next start: the
// statistics played since are kept, the old copy goes.
TEST(MigrateAdditions, ALaterStartFinishesAnInterruptedMove)
{
    MemorySettingsStore table, additions;
    put(table, {"1", kOldStats});
    table.failWrites = true;
    EXPECT_EQ(migrateAdditions(table, additions).outcome, Outcome::RemoveFailed);
    table.failWrites = false;

    ASSERT_TRUE(writeAdvisorStatistics(additions, kNewStats));
    ASSERT_TRUE(writeAdvisorOpen(additions, false));
    EXPECT_EQ(migrateAdditions(table, additions).outcome, Outcome::Moved);
    EXPECT_EQ(storedIn(table), AdvisorPair());
    EXPECT_EQ(storedIn(additions), (AdvisorPair{"0", kNewStats}));
    EXPECT_EQ(migrateAdditions(table, additions).outcome, Outcome::NothingToMove);
}

// A copy failed: the table's store stays as it was, and the next start moves
// the values once the additions can be written.
TEST(MigrateAdditions, AFailedCopyIsTriedAgainAtTheNextStart)
{
    MemorySettingsStore table, additions;
    put(table, {"1", kOldStats});
    additions.failWrites = true;
    const MigrationResult failed = migrateAdditions(table, additions);
    EXPECT_EQ(failed.outcome, Outcome::CopyFailed);
    EXPECT_NE(failed.error.find("simulated"), std::string::npos) << failed.error;
    additions.failWrites = false;
    EXPECT_EQ(migrateAdditions(table, additions).outcome, Outcome::Moved);
    EXPECT_EQ(storedIn(additions), (AdvisorPair{"1", kOldStats}));
    EXPECT_EQ(storedIn(table), AdvisorPair());
}

// An additions store that refuses one of the advisor's keys.
class OneKeyRefused : public MemorySettingsStore {
public:
    bool write(std::string_view app, std::string_view section, std::string_view key,
               std::string_view value) override
    {
        failWrites = key == refused;
        const bool written = MemorySettingsStore::write(app, section, key, value);
        failWrites = false;
        return written;
    }
    std::string_view refused;
};

// A move that fails part-way, whichever value fails, leaves no statistics in
// the additions store, so those played meanwhile on the table's store are the
// ones moved next time.
TEST(MigrateAdditions, AMoveThatFailsPartWayLosesNoStatisticsPlayedMeanwhile)
{
    for (const std::string_view refused : {kAdvisorOpenKey, kAdvisorStatisticsKey}) {
        SCOPED_TRACE(refused);
        MemorySettingsStore table;
        OneKeyRefused additions;
        additions.refused = refused;
        put(table, {"1", kOldStats});
        const MigrationResult failed = migrateAdditions(table, additions);
        EXPECT_EQ(failed.outcome, Outcome::CopyFailed);
        EXPECT_FALSE(failed.additionsInUse);
        EXPECT_EQ(storedIn(table), (AdvisorPair{"1", kOldStats}));
        EXPECT_EQ(storedIn(additions).statistics, std::nullopt);

        ASSERT_TRUE(writeAdvisorStatistics(table, kNewStats)); // the session, on the table's store
        additions.refused = {};
        EXPECT_EQ(migrateAdditions(table, additions).outcome, Outcome::Moved);
        EXPECT_EQ(storedIn(additions).statistics, kNewStats);
        EXPECT_EQ(storedIn(table), AdvisorPair());
    }
}

class AdditionsFiles : public testing::Test {
protected:
    // What the table's store writes for the table itself: balance, sound level
    // and both counters, in the order a session writes them.
    static void writeTableValues(ISettingsStore& store, int round)
    {
        ASSERT_TRUE(writeBalance(store, 1000 + round));
        ASSERT_TRUE(writeSoundLevel(store, int16_t(round % 5)));
        ASSERT_TRUE(writeCounter(store, kStartupKey, int16_t(round + 1)));
    }

    ScratchFolder scratch{"vantoro-additions"};
    fs::path settings = scratch.path() / "settings.ini";
    fs::path additionsFile = scratch.path() / "additions.ini";
    fs::path expectedFile = scratch.path() / "expected.ini";
};

// Two files grown side by side from the same start, one with the advisor's
// values written in between the table's: after the move, the table's file is
// byte for byte the one that never had them.
TEST_F(AdditionsFiles, TheSettingsFileEndsAsIfTheAdvisorHadNeverWrittenThere)
{
    const std::string statistics = " plays:3|note=[a/b]%;#\\x\r\nend\t";
    const struct {
        const char* name;
        std::string start;
        bool advisorLast;
    } cases[] = {
        {"a new file, advisor section in the middle", "", false},
        {"a new file, advisor section last", "", true},
        {"a hand-edited file", "; mine\n[Other/App]\nwindow=3,4\n\n", false},
        {"a byte-order mark", "\xEF\xBB\xBF[MOX50/Fsec]\nFset=5\n", false},
        {"windows line ends", "[MOX50/Fsec]\r\nFset=5\r\n", false},
        {"windows line ends, advisor last", "[MOX50/Fsec]\r\nFset=5\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(additionsFile);
        spit(settings, c.start);
        spit(expectedFile, c.start);
        IniSettingsStore table(settings), expected(expectedFile);
        writeTableValues(table, 1);
        writeTableValues(expected, 1);
        ASSERT_TRUE(writeAdvisorOpen(table, true));
        ASSERT_TRUE(writeAdvisorStatistics(table, statistics));
        if (!c.advisorLast) {
            ASSERT_TRUE(table.write(kSoundApp, kSoundSection, kQuittingKey, "7"));
            ASSERT_TRUE(expected.write(kSoundApp, kSoundSection, kQuittingKey, "7"));
        }
        ASSERT_NE(slurp(settings), slurp(expectedFile));

        Additions a = openAdditions(settings, table);
        EXPECT_EQ(a.migration.outcome, Outcome::Moved) << a.migration.error;
        EXPECT_EQ(a.note, "");
        ASSERT_TRUE(a.store);
        EXPECT_EQ(a.store->path(), additionsFile);
        EXPECT_EQ(a.advisorStore, a.store.get());
        EXPECT_EQ(slurp(settings), slurp(expectedFile));
        EXPECT_EQ(readAdvisorStatistics(*a.advisorStore), statistics);
        EXPECT_TRUE(readAdvisorOpen(*a.advisorStore).value);
        EXPECT_EQ(IniSettingsStore(additionsFile).read(kBalanceApp, kBalanceSection, kBalanceKey, "none"), "none");

        // The next start finds nothing to move and changes neither file.
        const std::string additionsText = slurp(additionsFile);
        Additions again = openAdditions(settings, table);
        EXPECT_EQ(again.migration.outcome, Outcome::NothingToMove);
        EXPECT_EQ(slurp(settings), slurp(expectedFile));
        EXPECT_EQ(slurp(additionsFile), additionsText);
    }
}

TEST_F(AdditionsFiles, ASettingsFileWithoutAdvisorValuesIsLeftAloneAndNoAdditionsFileMade)
{
    IniSettingsStore table(settings);
    writeTableValues(table, 2);
    const std::string before = slurp(settings);
    Additions a = openAdditions(settings, table);
    EXPECT_EQ(a.migration.outcome, Outcome::NothingToMove);
    EXPECT_EQ(a.advisorStore, a.store.get());
    EXPECT_EQ(a.note, "");
    EXPECT_EQ(slurp(settings), before);
    EXPECT_FALSE(fs::exists(additionsFile));
}

// A folder where the additions file belongs: nothing can be copied, so the
// settings file stays byte for byte and the advisor keeps using it until the
// move can be made.
TEST_F(AdditionsFiles, AnAdditionsFileThatCannotBeWrittenLeavesTheSettingsUntouched)
{
    IniSettingsStore table(settings);
    writeTableValues(table, 3);
    ASSERT_TRUE(writeAdvisorStatistics(table, kOldStats));
    ASSERT_TRUE(writeAdvisorOpen(table, true));
    const std::string before = slurp(settings);
    fs::create_directories(additionsFile / "inner");

    Additions a = openAdditions(settings, table);
    EXPECT_EQ(a.migration.outcome, Outcome::CopyFailed);
    EXPECT_EQ(a.advisorStore, &table);
    EXPECT_NE(a.note.find(additionsFile.string()), std::string::npos) << a.note;
    EXPECT_NE(a.note.find(settings.string()), std::string::npos) << a.note;
    EXPECT_EQ(slurp(settings), before);
    EXPECT_EQ(readAdvisorStatistics(*a.advisorStore), kOldStats);

    fs::remove_all(additionsFile);
    Additions next = openAdditions(settings, table);
    EXPECT_EQ(next.migration.outcome, Outcome::Moved) << next.migration.error;
    EXPECT_EQ(readAdvisorStatistics(*next.advisorStore), kOldStats);
    EXPECT_EQ(table.read(kAdvisorApp, kAdvisorSection, kAdvisorStatisticsKey, "none"), "none");
}

TEST_F(AdditionsFiles, AnUnreadableSettingsFileIsLeftAloneAndNothingIsMade)
{
    fs::create_directories(settings / "inner");
    IniSettingsStore table(settings);
    Additions a = openAdditions(settings, table);
    EXPECT_EQ(a.migration.outcome, Outcome::TableUnreadable);
    EXPECT_EQ(a.note, "");
    EXPECT_EQ(a.advisorStore, &table);
    EXPECT_TRUE(fs::is_directory(settings / "inner"));
    EXPECT_FALSE(fs::exists(additionsFile));
}

TEST(AdditionsPath, StandsBesideTheSettingsFile)
{
    EXPECT_EQ(additionsPathBeside("/home/p/.config/vantoro-poker/settings.ini"),
              fs::path("/home/p/.config/vantoro-poker/additions.ini"));
    EXPECT_EQ(additionsPathBeside("settings.ini"), fs::path("additions.ini"));

    const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = savedXdg ? savedXdg : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(defaultAdditionsPath(), fs::path("/tmp/cfg/vantoro-poker/additions.ini"));
    if (savedXdg)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace
