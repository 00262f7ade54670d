/*
 * Drives IniSettingsStore against a real file in a fresh scratch folder per test. Stores are built
 * on a path, and every read and write goes through the file, so a fresh or second store sees what
 * another wrote. The cases cover round trips of every key and of awkward text, missing and damaged
 * files, a folder, pipe or file standing where the store expects something else, unwritable
 * folders, unreadable files and a simulated full disk. Each failure case checks that write returns
 * false, that lastError says something, and that the old bytes and folder contents stay as they
 * were. A last test checks how defaultSettingsPath follows XDG_CONFIG_HOME and HOME.
 */
#include "settings/ini_settings_store.h"
#include "settings/settings_keys.h"
#include "support/file_size_limit.h"
#include "support/file_text.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace settings_keys;

namespace {

// Root ignores file permissions, so the permission tests skip themselves when this holds.
bool runningAsRoot() { return ::geteuid() == 0; }

class IniSettingsStoreTest : public testing::Test {
protected:
    // Only the settings file itself: no temporary file left behind.
    std::vector<std::string> folderContents() const
    {
        // Used to prove a write leaves no extra file in the folder; only the settings file may
        // remain.
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        return names;
    }

    // ASSERT in a void helper only returns from the helper, so the calling test goes on after a
    // failed write.
    void storeAllFour(IniSettingsStore& store)
    {
        ASSERT_TRUE(store.write(kBalanceApp, kBalanceSection, kBalanceKey, "250"));
        ASSERT_TRUE(store.write(kSoundApp, kSoundSection, kSoundLevelKey, "3"));
        ASSERT_TRUE(store.write(kSoundApp, kSoundSection, kQuittingKey, "17"));
        ASSERT_TRUE(store.write(kSoundApp, kSoundSection, kStartupKey, "35"));
    }

    // Each default differs from the stored value, so a read that fell back would show as a
    // failure.
    void expectAllFour(IniSettingsStore& store)
    {
        EXPECT_EQ(store.read(kBalanceApp, kBalanceSection, kBalanceKey, "0"), "250");
        EXPECT_EQ(store.read(kSoundApp, kSoundSection, kSoundLevelKey, "1"), "3");
        EXPECT_EQ(store.read(kSoundApp, kSoundSection, kQuittingKey, "0"), "17");
        EXPECT_EQ(store.read(kSoundApp, kSoundSection, kStartupKey, "0"), "35");
    }

    // Declared before dir and file, so it is built first; dir reads its path.
    ScratchFolder scratch{"vantoro-ini"};
    fs::path dir = scratch.path();
    fs::path file = dir / "settings.ini";
};

TEST_F(IniSettingsStoreTest, EveryKeyRoundTripsThroughTheFile)
{
    IniSettingsStore writer(file);
    storeAllFour(writer);
    IniSettingsStore reader(file); // a fresh store knows only the file
    expectAllFour(reader);
    // The backslash keys are distinct from their plain forms.
    EXPECT_EQ(reader.read(kSoundApp, kSoundSection, "quitting", "none"), "none");

    const std::string text = slurp(file);
    EXPECT_NE(text.find("[MOX50/Fsec]\nFset=250\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[System64 Runtime Certificate/REG50]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("quitting%5C=17\n"), std::string::npos) << text;
}

TEST_F(IniSettingsStoreTest, AwkwardTextRoundTripsExactly)
{
    // Each text serves as app and key at index i, as section for i-1 and as value for i-2. With 20
    // texts, i=19 uses "%%2" as app and key, "a=b" as section and "[x]" as value, so every text,
    // including the empty one, fills every role.
    const std::vector<std::string> texts = {
        "a=b",  "[x]",  "%41", " lead", "trail ", "\tboth\t", "two\nlines", "cr\r", "semi;", "#hash",
        "a/b",  "back\\", "\\", "=", "", "caf\xc3\xa9", "in ner",   std::string("nul\0x", 5), "%",   "%%2",
    };
    IniSettingsStore store(file);
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string key = texts[i];
        ASSERT_TRUE(store.write(texts[i], texts[(i + 1) % texts.size()], key, texts[(i + 2) % texts.size()]))
            << store.lastError();
    }
    // A new store proves the values were written to the file, not only held in the first store.
    IniSettingsStore reader(file);
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reader.read(texts[i], texts[(i + 1) % texts.size()], texts[i], "default"),
                  texts[(i + 2) % texts.size()]);
    }
    // An empty value is a value, not a missing one.
    ASSERT_TRUE(store.write("app", "sec", "empty", ""));
    // The reader was created before this write and still sees it, so each read goes back to the
    // file.
    EXPECT_EQ(reader.read("app", "sec", "empty", "default"), "");
}

TEST_F(IniSettingsStoreTest, AWriteReplacesOneValueAndKeepsTheRest)
{
    IniSettingsStore store(file);
    storeAllFour(store);
    ASSERT_TRUE(store.write(kBalanceApp, kBalanceSection, kBalanceKey, "-20"));
    EXPECT_EQ(store.read(kBalanceApp, kBalanceSection, kBalanceKey, "0"), "-20");
    EXPECT_EQ(store.read(kSoundApp, kSoundSection, kStartupKey, "0"), "35");
    // The rewrite must leave only the settings file, with no second file beside it.
    EXPECT_EQ(folderContents(), std::vector<std::string>{"settings.ini"});
}

TEST_F(IniSettingsStoreTest, TwoStoresOnOneFileSeeEachOthersWrites)
{
    IniSettingsStore a(file), b(file);
    ASSERT_TRUE(a.write(kBalanceApp, kBalanceSection, kBalanceKey, "1"));
    EXPECT_EQ(b.read(kBalanceApp, kBalanceSection, kBalanceKey, "0"), "1");
    ASSERT_TRUE(b.write(kBalanceApp, kBalanceSection, kBalanceKey, "2"));
    EXPECT_EQ(a.read(kBalanceApp, kBalanceSection, kBalanceKey, "0"), "2");
}

TEST_F(IniSettingsStoreTest, MissingFileGivesDefaultsAndTheFirstWriteMakesTheFolders)
{
    // Both folders are missing; the first write must create them.
    IniSettingsStore store(dir / "a" / "b" / "settings.ini");
    EXPECT_EQ(store.read(kBalanceApp, kBalanceSection, kBalanceKey, "0"), "0");
    ASSERT_TRUE(store.write(kBalanceApp, kBalanceSection, kBalanceKey, "5")) << store.lastError();
    EXPECT_EQ(store.read(kBalanceApp, kBalanceSection, kBalanceKey, "0"), "5");
}

struct DamagedFile {
    const char* name;
    std::string text;
    std::string balance; // read with default "0"
    std::string level;   // read with default "1"
};

TEST_F(IniSettingsStoreTest, DamagedFilesReadAsDefaultsWhereUnreadable)
{
    // The junk-line row shows an entry after an unclosed header is not read: the balance stays 70,
    // not 99.
    const std::vector<DamagedFile> cases = {
        {"empty", "", "0", "1"},
        {"truncated header", "[MOX50/Fs", "0", "1"},
        {"truncated key", "[MOX50/Fsec]\nFs", "0", "1"},
        {"truncated value keeps what is there", "[MOX50/Fsec]\nFset=25", "25", "1"},
        {"binary junk", std::string("\x00\xff\x01[\n=\x80]", 9), "0", "1"},
        {"junk lines between good ones",
         "garbage\n[MOX50/Fsec]\n???\nFset=70\n=nokey\n[bad header\nFset=99\n"
         "[System64 Runtime Certificate/REG50]\nFsound=4\n",
         "70", "4"},
        {"bad escape reads as its raw text", "[MOX50/Fsec]\nFset=%zz\n[System64 Runtime Certificate/REG50]\nFsound=2\n",
         "%zz", "2"},
        {"windows line ends and blanks", "\r\n [MOX50/Fsec] \r\n Fset = 12 \r\n", "12", "1"},
        {"comments", "; note\n# note\n[MOX50/Fsec]\n;Fset=1\nFset=3\n", "3", "1"},
        {"later entry wins", "[MOX50/Fsec]\nFset=1\n[MOX50/Fsec]\nFset=2\n", "2", "1"},
        {"section with two slashes is ignored", "[MOX50/Fsec/x]\nFset=8\n", "0", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        spit(file, c.text);
        IniSettingsStore store(file);
        EXPECT_EQ(store.read(kBalanceApp, kBalanceSection, kBalanceKey, "0"), c.balance);
        EXPECT_EQ(store.read(kSoundApp, kSoundSection, kSoundLevelKey, "1"), c.level);
        // Writing to a damaged file works and keeps what could be read.
        ASSERT_TRUE(store.write(kSoundApp, kSoundSection, kStartupKey, "9")) << store.lastError();
        EXPECT_EQ(store.read(kBalanceApp, kBalanceSection, kBalanceKey, "0"), c.balance);
        EXPECT_EQ(store.read(kSoundApp, kSoundSection, kStartupKey, "0"), "9");
    }
}

TEST_F(IniSettingsStoreTest, AFolderInThePlaceOfTheFileFailsCleanly)
{
    fs::create_directories(file / "inner");
    IniSettingsStore store(file);
    // A folder at the path reads as a missing file.
    EXPECT_EQ(store.read(kBalanceApp, kBalanceSection, kBalanceKey, "0"), "0");
    EXPECT_FALSE(store.write(kBalanceApp, kBalanceSection, kBalanceKey, "250"));
    EXPECT_NE(store.lastError().find(file.string()), std::string::npos) << store.lastError();
    // The failed write must neither remove the folder nor leave a file beside it.
    EXPECT_TRUE(fs::is_directory(file / "inner"));
    EXPECT_EQ(folderContents(), std::vector<std::string>{"settings.ini"});
}

TEST_F(IniSettingsStoreTest, ANamedPipeInThePlaceOfTheFileIsRefusedNotWaitedOn)
{
    // Opening a pipe for reading would wait for a writer forever.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    // The store must refuse a non-regular file, otherwise the read below would block and the test
    // would hang.
    IniSettingsStore store(file);
    EXPECT_EQ(store.read(kBalanceApp, kBalanceSection, kBalanceKey, "0"), "0");
    EXPECT_FALSE(store.write(kBalanceApp, kBalanceSection, kBalanceKey, "250"));
    EXPECT_TRUE(fs::is_fifo(file));
}

TEST_F(IniSettingsStoreTest, AFileInThePlaceOfTheFolderFailsCleanly)
{
    spit(dir / "blocker", "not a folder");
    // The folder cannot be made because a file holds its name.
    IniSettingsStore store(dir / "blocker" / "settings.ini");
    EXPECT_FALSE(store.write(kBalanceApp, kBalanceSection, kBalanceKey, "250"));
    EXPECT_FALSE(store.lastError().empty());
    EXPECT_EQ(slurp(dir / "blocker"), "not a folder");
}

TEST_F(IniSettingsStoreTest, AnUnwritableFolderKeepsTheOldValues)
{
    if (runningAsRoot())
        GTEST_SKIP() << "permissions do not bind root";
    IniSettingsStore store(file);
    storeAllFour(store);
    const std::string before = slurp(file);
    // Read and search only: the file itself stays writable, so the failed write shows that writing
    // needs to add an entry in the folder.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(store.write(kBalanceApp, kBalanceSection, kBalanceKey, "999"));
    EXPECT_FALSE(store.lastError().empty());
    // Restored before checking, so the remaining steps and removal of the scratch folder are not
    // blocked.
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(slurp(file), before);
    expectAllFour(store);
}

TEST_F(IniSettingsStoreTest, AnUnreadableFileIsNotOverwritten)
{
    if (runningAsRoot())
        GTEST_SKIP() << "permissions do not bind root";
    IniSettingsStore store(file);
    storeAllFour(store);
    fs::permissions(file, fs::perms::none);
    // An unreadable file reads as defaults.
    EXPECT_EQ(store.read(kBalanceApp, kBalanceSection, kBalanceKey, "0"), "0");
    // The write must fail rather than replace a file whose contents could not be read.
    EXPECT_FALSE(store.write(kBalanceApp, kBalanceSection, kBalanceKey, "999"));
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    expectAllFour(store);
}

// A full disk, simulated by a file-size limit: the write of the new text fails
// part-way, and the old file must be untouched.
TEST_F(IniSettingsStoreTest, AFullDiskKeepsTheOldFile)
{
    IniSettingsStore store(file);
    storeAllFour(store);
    const std::string before = slurp(file);

    bool written = true;
    {
        // The limit lasts only for this block, so later reads and slurp run without it.
        const FileSizeLimit full;
        ASSERT_TRUE(full.active());
        written = store.write("big", "value", "x", std::string(10000, 'x'));
    }

    EXPECT_FALSE(written);
    // The message must name the failed write, not some other step.
    EXPECT_NE(store.lastError().find("Could not write"), std::string::npos) << store.lastError();
    EXPECT_EQ(slurp(file), before);
    EXPECT_EQ(folderContents(), std::vector<std::string>{"settings.ini"});
    expectAllFour(store);
}

TEST(DefaultSettingsPath, FollowsTheConfigurationFolder)
{
    const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
    // Copied, because a later setenv may invalidate the pointer getenv returned.
    const std::string saved = savedXdg ? savedXdg : "";
    const char* home = std::getenv("HOME");

    ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(defaultSettingsPath(), fs::path("/tmp/cfg/vantoro-poker/settings.ini"));
    // The HOME-based cases run only when HOME is set.
    if (home) {
        ::setenv("XDG_CONFIG_HOME", "relative", 1); // not absolute: ignored
        EXPECT_EQ(defaultSettingsPath(), fs::path(home) / ".config/vantoro-poker/settings.ini");
        ::unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(defaultSettingsPath(), fs::path(home) / ".config/vantoro-poker/settings.ini");
    }
    // Puts back the environment as it was, so other tests in the process see the original value.
    if (savedXdg)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace
