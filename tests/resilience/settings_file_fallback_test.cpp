// Every stored value read from a real settings file that a person edited by
// hand, or that cannot be read at all: each reader gives its defined value or
// fallback, and a file the store cannot read is never written over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "settings/ini_format.h"
#include "settings/ini_settings_store.h"
#include "settings/settings_keys.h"
#include "settings/stored_values.h"
#include "support/file_text.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;
using namespace settings_keys;

namespace {

class SettingsFolder : public testing::Test {
protected:
    ScratchFolder scratch{"vantoro-fallback"};
    fs::path dir = scratch.path();
    fs::path file = dir / "settings.ini";
};

// One hand-edited value; what each of the four readers makes of it.
struct JunkCase {
    std::string name;
    std::string text; // as it stands in the file, after "key="
    int32_t balance;  // at start-up
    bool balanceFellBack;
    int16_t level;
    int16_t counter;
};

class HandEditedValue : public SettingsFolder, public testing::WithParamInterface<JunkCase> {};

// The same text under each key in turn, the other keys absent: a reader
// never takes its neighbour's fallback, and never crashes.
TEST_P(HandEditedValue, EachReaderGivesItsDefinedValue)
{
    const JunkCase c = GetParam();
    // Written raw, as an editor would leave it (blanks around the value are
    // the file format's own and are trimmed; so " 42 " is stored percent-encoded).
    const std::string value = ini::encode(c.text);
    spit(file, "[MOX50/Fsec]\nFset=" + value + "\n");
    IniSettingsStore store(file);
    const auto balance = readBalance(store);
    EXPECT_EQ(balance.value, c.balance);
    EXPECT_EQ(balance.fellBack, c.balanceFellBack);
    EXPECT_EQ(balance.storedText, c.text);

    spit(file, "[System64 Runtime Certificate/REG50]\nFsound=" + value + "\n");
    EXPECT_EQ(readSoundLevel(store).value, c.level);
    EXPECT_EQ(readBalance(store).value, kFallbackBalance); // nothing stored: a fresh start

    for (std::string_view key : {kQuittingKey, kStartupKey}) {
        spit(file, "[System64 Runtime Certificate/REG50]\n" + ini::encode(key) + "=" + value + "\n");
        EXPECT_EQ(readCounter(store, key).value, c.counter) << key;
        EXPECT_EQ(readSoundLevel(store).value, kDefaultSoundLevel);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Junk, HandEditedValue,
    testing::Values(JunkCase{"Letters", "abc", 1000, true, 1, 1}, JunkCase{"Empty", "", 1000, true, 1, 1},
                    JunkCase{"Blanks", " 42 ", 42, false, 1, 1}, JunkCase{"BlanksInRange", " 3 ", 3, false, 3, 3},
                    JunkCase{"Exponent", "1e3", 1000, false, 1, 1}, JunkCase{"SmallExponent", "3e0", 3, false, 3, 3},
                    JunkCase{"Negative", "-5", -5, false, 1, 1}, JunkCase{"MinusOne", "-1", -1, false, -1, 1},
                    JunkCase{"ThirtyDigits", "123456789012345678901234567890", 1000, true, 1, 1},
                    JunkCase{"Hex", "0x10", 1000, true, 1, 1}, JunkCase{"Fraction", "2.5", 2, false, 2, 1},
                    JunkCase{"NulByte", std::string("7\0", 2), 1000, true, 1, 1},
                    JunkCase{"Zero", "0", 1000, false, 0, 1}),
    [](const testing::TestParamInfo<JunkCase>& info) { return info.param.name; });

// Files as they are found after an accident: every reader falls back to its
// first-run value, nothing crashes.
TEST_F(SettingsFolder, DamagedFilesGiveFirstRunValues)
{
    const std::string good = "[MOX50/Fsec]\nFset=250\n[System64 Runtime Certificate/REG50]\nFsound=3\n"
                             "quitting%5C=17\nstartup%5C=35\n";
    const struct {
        const char* name;
        std::string text;
        int32_t balance;
        int16_t level;
    } cases[] = {
        {"empty", "", 1000, 1},
        {"cut inside the first header", good.substr(0, 7), 1000, 1},
        {"cut inside the balance", good.substr(0, 20), 25, 1},
        {"cut inside the sound level's key", good.substr(0, 62), 250, 1},
        {"only line ends", "\n\n\r\n", 1000, 1},
        {"binary", std::string("\xff\xfe\x00[\x01]=\x80", 8), 1000, 1},
        {"a picture's bytes", std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13), 1000, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        spit(file, c.text);
        IniSettingsStore store(file);
        EXPECT_EQ(readBalance(store).value, c.balance);
        EXPECT_EQ(readSoundLevel(store).value, c.level);
        EXPECT_GE(readCounter(store, kQuittingKey).value, 1);
        EXPECT_LE(readCounter(store, kStartupKey).value, kLastCounter);
    }
}

// Unreadable in ways that bind root too (file permissions do not): a link
// that loops, a file far too large to be ours. Reads give the defaults, and a
// write refuses rather than replace what it could not read.
TEST_F(SettingsFolder, AnUnreadableFileGivesDefaultsAndIsNeverReplaced)
{
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"a link to itself", [](const fs::path& f) { fs::create_symlink(f.filename(), f); }},
        {"seventeen megabytes",
         [](const fs::path& f) { spit(f, "[MOX50/Fsec]\nFset=250\n" + std::string(17 << 20, '#')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        fs::remove(file, ec);
        c.make(file);
        const auto before = fs::symlink_status(file);
        const std::string beforeText = fs::is_regular_file(before) ? slurp(file) : "";
        IniSettingsStore store(file);
        EXPECT_EQ(readBalance(store).value, kFallbackBalance);
        EXPECT_EQ(readSoundLevel(store).value, kDefaultSoundLevel);
        EXPECT_EQ(readCounter(store, kStartupKey).value, 1);
        EXPECT_FALSE(writeBalance(store, 5));
        EXPECT_FALSE(store.lastError().empty());
        EXPECT_EQ(fs::symlink_status(file).type(), before.type());
        if (fs::is_regular_file(before)) {
            EXPECT_EQ(slurp(file), beforeText);
        }
        fs::remove(file, ec);
    }
}

} // namespace
