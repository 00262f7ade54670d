// The store keeps what it does not understand: a write changes only the line
// of the value written, files grow only by what was added, and the file
// keeps its place, its links and its permissions.
#include "settings/ini_settings_store.h"
#include "settings/settings_keys.h"
#include "settings/stored_values.h"
#include "support/file_text.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace settings_keys;
using namespace std::chrono_literals;

namespace {

class StoreKeeping : public testing::Test {
protected:
    std::set<std::string> namesIn(const fs::path& folder) const
    {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            names.insert(e.path().filename().string());
        return names;
    }
    fs::perms modeOf(const fs::path& p) const { return fs::status(p).permissions() & fs::perms::all; }

    ScratchFolder scratch{"vantoro-keep"};
    fs::path dir = scratch.path();
    fs::path file = dir / "settings.ini";
};

TEST_F(StoreKeeping, AByteOrderMarkKeepsTheBalanceThroughAReadAndAWrite)
{
    const std::string bom = "\xEF\xBB\xBF";
    spit(file, bom + "[MOX50/Fsec]\nFset=50000\n");
    IniSettingsStore store(file);
    EXPECT_EQ(readBalance(store).value, 50000);
    EXPECT_FALSE(readBalance(store).fellBack);
    ASSERT_TRUE(writeSoundLevel(store, 3)) << store.lastError();
    EXPECT_EQ(slurp(file), bom + "[MOX50/Fsec]\nFset=50000\n\n[System64 Runtime Certificate/REG50]\nFsound=3\n");
    EXPECT_EQ(readBalance(store).value, 50000);
    ASSERT_TRUE(writeBalance(store, 49995));
    EXPECT_EQ(slurp(file), bom + "[MOX50/Fsec]\nFset=49995\n\n[System64 Runtime Certificate/REG50]\nFsound=3\n");
}

// Writing the sound level to files with lines the store cannot place: every
// byte of them stays, and only the new section is added.
TEST_F(StoreKeeping, LinesItCannotPlaceSurviveAWriteByteForByte)
{
    const std::string added = "\n[System64 Runtime Certificate/REG50]\nFsound=3\n";
    const struct {
        const char* name;
        std::string before;
        std::string after;
    } cases[] = {
        {"a line that is no key", "[MOX50/Fsec]\nFset=70\nthis is not a key\n", ""},
        {"a header with a trailing comment", "[MOX50/Fsec] ; my balance\nFset=70\n", ""},
        {"a value with a bad escape", "[MOX50/Fsec]\nFset=50000%\nx=%G1\n", ""},
        {"a key with a bad escape", "[MOX50/Fsec]\nF%set=1\nFset=70\n", ""},
        {"another program's sections", "[Other/App]\nwindow=3,4\n\n[MOX50/Fsec]\nFset=70\n\n[x/y]\nz=%41\n", ""},
        {"comments and blank lines", "; hand-edited\n\n# really\n[MOX50/Fsec]\n\tFset = 70 \n\n; end\n", ""},
        {"lines before any header", "orphan=1\n[MOX50/Fsec]\nFset=70\n", ""},
        {"a header that names no section", "[MOX50/Fsec]\nFset=70\n[nothing]\nk=v\n", ""},
        {"windows line ends", "[MOX50/Fsec]\r\nFset=70\r\n",
         "[MOX50/Fsec]\r\nFset=70\r\n\r\n[System64 Runtime Certificate/REG50]\r\nFsound=3\r\n"},
        {"no line end at the end", "[MOX50/Fsec]\nFset=70", "[MOX50/Fsec]\nFset=70\n" + added},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        spit(file, c.before);
        IniSettingsStore store(file);
        ASSERT_TRUE(writeSoundLevel(store, 3)) << store.lastError();
        EXPECT_EQ(slurp(file), c.after.empty() ? c.before + added : c.after);
        // Written again with what it reads: not one byte moves.
        const std::string once = slurp(file);
        ASSERT_TRUE(store.write(kBalanceApp, kBalanceSection, kBalanceKey,
                                store.read(kBalanceApp, kBalanceSection, kBalanceKey, "0")));
        EXPECT_EQ(slurp(file), once);
    }
}

TEST_F(StoreKeeping, AValueWithABadEscapeIsReportedNotIgnored)
{
    spit(file, "[MOX50/Fsec]\nFset=50000%\n");
    IniSettingsStore store(file);
    const auto balance = readBalance(store);
    EXPECT_TRUE(balance.fellBack);
    EXPECT_EQ(balance.storedText, "50000%");
    EXPECT_EQ(balance.value, kFallbackBalance);
}

TEST_F(StoreKeeping, ThousandsOfForeignSectionsSurviveAWrite)
{
    std::string before;
    for (int i = 0; i < 75000; ++i)
        before += "[other" + std::to_string(i) + "/s]\nk=v\n";
    spit(file, before);
    IniSettingsStore store(file);
    ASSERT_TRUE(writeBalance(store, 5)) << store.lastError();
    EXPECT_EQ(slurp(file), before + "\n[MOX50/Fsec]\nFset=5\n");
    EXPECT_EQ(store.read("other74999", "s", "k", ""), "v");
}

TEST_F(StoreKeeping, ALongValueRoundTripsWithoutGrowth)
{
    // Every third byte needs an escape, so the stored text is longer than the value.
    std::string value;
    for (int i = 0; value.size() < 400 * 1024; ++i)
        value += "ab%/=" + std::to_string(i);
    IniSettingsStore store(file);
    ASSERT_TRUE(store.write("long", "value", "v", value)) << store.lastError();
    ASSERT_TRUE(writeBalance(store, 1));
    const auto size = fs::file_size(file);
    for (int round = 0; round < 5; ++round) {
        const std::string read = store.read("long", "value", "v", "");
        ASSERT_EQ(read, value);
        ASSERT_TRUE(store.write("long", "value", "v", read));
        ASSERT_TRUE(writeBalance(store, 2 + round % 2));
        ASSERT_EQ(fs::file_size(file), size) << "round " << round;
    }
    // The old limit (1 MiB) was too small for a file the game could write.
    const std::string big(3 << 20, 'x');
    ASSERT_TRUE(store.write("long", "value", "big", big)) << store.lastError();
    EXPECT_EQ(store.read("long", "value", "big", ""), big);
}

TEST_F(StoreKeeping, AFileTooLargeToReadBackIsNeverWritten)
{
    IniSettingsStore store(file);
    ASSERT_TRUE(writeBalance(store, 250));
    const std::string before = slurp(file);
    // Six mebibytes of '%' take eighteen once encoded: more than the store reads.
    EXPECT_FALSE(store.write("huge", "value", "v", std::string(6 << 20, '%')));
    EXPECT_NE(store.lastError().find("16 MiB"), std::string::npos) << store.lastError();
    EXPECT_EQ(slurp(file), before);
    EXPECT_EQ(namesIn(dir), std::set<std::string>{"settings.ini"});
    EXPECT_EQ(readBalance(store).value, 250);
}

TEST_F(StoreKeeping, StaleTemporaryFilesAreRemovedFreshOnesKept)
{
    IniSettingsStore store(file);
    ASSERT_TRUE(writeBalance(store, 250));
    const auto old = fs::file_time_type::clock::now() - 2min;
    auto make = [&](const std::string& name, bool stale) {
        spit(dir / name, "[MOX50/Fsec]\nFset=1");
        if (stale)
            fs::last_write_time(dir / name, old);
    };
    make(".settings.ini.a1B2c3", true);  // a killed writer's: removed
    make(".settings.ini.Zz9yY8", true);  // likewise
    make(".settings.ini.QwErTy", false); // perhaps a write in progress: kept
    make(".settings.ini.abc", true);     // not the pattern: kept
    make(".settings.ini.abcdefg", true);
    make(".other.ini.a1B2c3", true);     // another file's
    make("settings.ini.a1B2c3", true);
    fs::create_directory(dir / ".settings.ini.DIRxyz"); // not a file
    fs::last_write_time(dir / ".settings.ini.DIRxyz", old);

    EXPECT_EQ(store.removeStaleTemporaryFiles(), 2);
    EXPECT_EQ(namesIn(dir), (std::set<std::string>{"settings.ini", ".settings.ini.QwErTy", ".settings.ini.abc",
                                                   ".settings.ini.abcdefg", ".other.ini.a1B2c3",
                                                   "settings.ini.a1B2c3", ".settings.ini.DIRxyz"}));
    EXPECT_EQ(readBalance(store).value, 250);
}

TEST_F(StoreKeeping, ASymbolicLinkIsWrittenThroughToItsTarget)
{
    fs::create_directories(dir / "real");
    const fs::path target = dir / "real" / "vantoro.ini";
    spit(target, "[MOX50/Fsec]\nFset=250\n");
    fs::create_symlink("middle.ini", file);          // a chain of two links,
    fs::create_symlink("real/vantoro.ini", dir / "middle.ini"); // both relative

    IniSettingsStore store(file);
    EXPECT_EQ(readBalance(store).value, 250);
    ASSERT_TRUE(writeBalance(store, 300)) << store.lastError();
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_TRUE(fs::is_symlink(dir / "middle.ini"));
    EXPECT_EQ(slurp(target), "[MOX50/Fsec]\nFset=300\n");
    EXPECT_EQ(namesIn(dir), (std::set<std::string>{"settings.ini", "middle.ini", "real"}));
    EXPECT_EQ(namesIn(dir / "real"), std::set<std::string>{"vantoro.ini"});

    // A link to a file not made yet: the file is made where the link points.
    fs::remove(target);
    ASSERT_TRUE(writeBalance(store, 5)) << store.lastError();
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(slurp(target), "[MOX50/Fsec]\nFset=5\n");
}

TEST_F(StoreKeeping, TheFileKeepsItsPermissions)
{
    using P = fs::perms;
    const struct {
        P before;
        P after;
    } cases[] = {
        {P::owner_read | P::owner_write | P::group_read | P::others_read,
         P::owner_read | P::owner_write | P::group_read | P::others_read},
        {P::owner_read | P::owner_write | P::group_read, P::owner_read | P::owner_write | P::group_read},
        {P::owner_read | P::owner_write, P::owner_read | P::owner_write},
        // The owner must be able to write it back next time.
        {P::owner_read | P::group_read, P::owner_read | P::owner_write | P::group_read},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.before));
        spit(file, "[MOX50/Fsec]\nFset=250\n");
        fs::permissions(file, c.before);
        IniSettingsStore store(file);
        ASSERT_TRUE(writeBalance(store, 300)) << store.lastError();
        EXPECT_EQ(modeOf(file), c.after);
        fs::remove(file);
    }
    // A new file is the player's alone.
    IniSettingsStore store(file);
    ASSERT_TRUE(writeBalance(store, 1));
    EXPECT_EQ(modeOf(file), P::owner_read | P::owner_write);
}

} // namespace
