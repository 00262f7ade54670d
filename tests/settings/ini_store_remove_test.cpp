// Taking a value out of the settings: only its line goes (and its section's
// header once nothing is left under it); every other byte of the file stays.
#include "settings/ini_format.h"
#include "settings/ini_settings_store.h"
#include "settings/settings_store.h"
#include "support/file_size_limit.h"
#include "support/file_text.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Put in front of whole texts to check that removal keeps these bytes at the very start, even when
// the text becomes only these bytes.
const std::string kBom = "\xEF\xBB\xBF";

// One table row: the text before, the key to take out, and the exact text expected after.
struct RemoveCase {
    const char* name;
    std::string before;
    std::string key; // in [V/A]
    std::string after;
};

// Shared by the document and the file store: the store must change the file
// exactly as the document changes its text.
const std::vector<RemoveCase>& removeCases()
{
    // Each row removes the key from [V/A] and expects the exact text after. A section whose last
    // entry goes loses its header too. One blank line before or after it also goes: in "the only
    // key, section at the end", "F=1\n\n[V/A]" ends as "F=1\n". The two blank lines in "the
    // player's own blank lines" all stay. Comment lines, lines that are no entry and undecodable
    // keys count as content that keeps the header. CRLF, a missing final line end and a lone CR
    // are each taken as a line end.
    static const std::vector<RemoveCase> cases = {
        {"the last key of a section", "[V/A]\nx=1\nOpen=1\n", "Open", "[V/A]\nx=1\n"},
        {"a key in the middle", "[V/A]\nx=1\nOpen=1\nz=3\n", "Open", "[V/A]\nx=1\nz=3\n"},
        {"the only key, section between two", "[M/F]\nF=1\n\n[V/A]\nOpen=1\n\n[S/R]\nq=2\n", "Open",
         "[M/F]\nF=1\n\n[S/R]\nq=2\n"},
        {"the only key, section at the end", "[M/F]\nF=1\n\n[V/A]\nOpen=1\n", "Open", "[M/F]\nF=1\n"},
        {"the only key, section first", "[V/A]\nOpen=1\n\n[M/F]\nF=1\n", "Open", "[M/F]\nF=1\n"},
        {"the only key, no blank line before the section", "[M/F]\nF=1\n[V/A]\nOpen=1\n\n[S/R]\nq=2\n", "Open",
         "[M/F]\nF=1\n\n[S/R]\nq=2\n"},
        {"the player's own blank lines before a last section", "[M/F]\nF=1\n\n\n[V/A]\nOpen=1\n", "Open",
         "[M/F]\nF=1\n\n\n"},
        {"the only key of the only section", "[V/A]\nOpen=1\n", "Open", ""},
        {"comments after the section's last key", "[M/F]\nF=1\n\n[V/A]\nOpen=1\n; mine\n\n# too\n[S/R]\nq=2\n",
         "Open", "[M/F]\nF=1\n\n; mine\n\n# too\n[S/R]\nq=2\n"},
        {"a comment before the header", "; mine\n[V/A]\nOpen=1\n", "Open", "; mine\n"},
        {"a header with a comment", "[V/A] ; the advisor\nOpen=1\n", "Open", ""},
        {"a line that is no entry keeps the header", "[V/A]\nOpen=1\nnot an entry\n", "Open",
         "[V/A]\nnot an entry\n"},
        {"a key that cannot be decoded keeps the header", "[V/A]\nOpen=1\nO%zz=1\n", "Open", "[V/A]\nO%zz=1\n"},
        {"the same key in another section stays", "[V/B]\nOpen=1\n[V/A]\nOpen=1\n", "Open", "[V/B]\nOpen=1\n"},
        {"a repeated entry and a repeated section",
         "[V/A]\nOpen=1\n\n[M/F]\nF=1\n\n[V/A]\nOpen=0\nx=1\nOpen=2\n", "Open", "[M/F]\nF=1\n\n[V/A]\nx=1\n"},
        {"an encoded key with blanks around it", "[V/A]\n\tquitting%5C = 3 \nk=1\n", "quitting\\", "[V/A]\nk=1\n"},
        {"a byte-order mark, section first", kBom + "[V/A]\nOpen=1\n\n[M/F]\nF=1\n", "Open",
         kBom + "[M/F]\nF=1\n"},
        {"a byte-order mark, only section", kBom + "[V/A]\nOpen=1\n", "Open", kBom},
        {"windows line ends, one key", "[M/F]\r\nF=1\r\n\r\n[V/A]\r\nOpen=1\r\nStatistics=x\r\n", "Open",
         "[M/F]\r\nF=1\r\n\r\n[V/A]\r\nStatistics=x\r\n"},
        {"windows line ends, whole section", "[M/F]\r\nF=1\r\n\r\n[V/A]\r\nOpen=1\r\n", "Open", "[M/F]\r\nF=1\r\n"},
        {"no line end at the end", "[V/A]\nx=1\nOpen=1", "Open", "[V/A]\nx=1\n"},
        {"a lone carriage return at the end", "[M/F]\nF=1\n\n[V/A]\nOpen=1\r", "Open", "[M/F]\nF=1\n"},
    };
    // Built once on first call; both the document test and the file-store test walk this same
    // list.
    return cases;
}

// Texts in which nothing is to be taken out: they stay exactly.
const std::vector<RemoveCase>& nothingToRemove()
{
    // The after field is left empty in these rows; the tests compare the result with before
    // instead. The "[nothing]" row expects a header that is not app/section still to end the [V/A]
    // section above it.
    static const std::vector<RemoveCase> cases = {
        {"an empty text", "", "Open", ""},
        {"key absent", "[V/A]\nx=1\n", "Open", ""},
        {"section absent", "[M/F]\nOpen=1\n", "Open", ""},
        {"an empty section of ours", "[V/A]\n\n[M/F]\nF=1\n", "Open", ""},
        {"the key only before any header", "Open=1\n[V/A]\nx=1\n", "Open", ""},
        {"the key only under a header that names no section", "[V/A]\nx=1\n[nothing]\nOpen=1\n", "Open", ""},
        {"a comment that looks like the key", "[V/A]\n; Open=1\nx=1\n", "Open", ""},
    };
    return cases;
}

TEST(DocumentRemove, TakesOutTheEntryAndKeepsEveryOtherByte)
{
    for (const auto& c : removeCases()) {
        SCOPED_TRACE(c.name);
        ini::Document doc(c.before);
        // ASSERT_EQ stops the test if a row's key is not found to begin with, so the checks below
        // cannot pass for nothing.
        ASSERT_EQ(doc.find("V", "A", c.key).has_value(), true);
        EXPECT_TRUE(doc.remove("V", "A", c.key));
        EXPECT_EQ(doc.text(), c.after);
        EXPECT_FALSE(doc.find("V", "A", c.key).has_value());
        // A second remove finds nothing, returns false and leaves the text as the first remove
        // left it.
        EXPECT_FALSE(doc.remove("V", "A", c.key));
        EXPECT_EQ(doc.text(), c.after);
    }
}

// For every row, remove reports false and the text stays byte for byte as given.
TEST(DocumentRemove, ATextWithoutTheValueStaysAsItIs)
{
    for (const auto& c : nothingToRemove()) {
        SCOPED_TRACE(c.name);
        ini::Document doc(c.before);
        EXPECT_FALSE(doc.remove("V", "A", c.key));
        EXPECT_EQ(doc.text(), c.before);
    }
}

// What set() adds at the end, remove() takes away again, whatever the file's
// line ends and whether it has a byte-order mark.
TEST(DocumentRemove, UndoesASectionThatSetAdded)
{
    // The bases cover an empty text, LF and CRLF files, a BOM with and without content, a
    // comment-only text and an already encoded value.
    const std::string bases[] = {
        "",
        "[M/F]\nF=1\n",
        "[M/F]\r\nF=1\r\n",
        kBom + "[M/F]\nF=1\n",
        kBom,
        "; only a comment\n",
        "[M/F]\nF=1\n\n[S/R]\nq=%3D\n",
    };
    for (const auto& base : bases) {
        SCOPED_TRACE(base);
        ini::Document doc(base);
        doc.set("Vantoro", "Advisor", "Open", "1");
        // The value holds '=', ';', '/', brackets, a newline and '%', so set must encode it;
        // removing it must still restore the base exactly.
        doc.set("Vantoro", "Advisor", "Statistics", "a=1;b/2 [x]\n%");
        // Guards against set changing nothing, which would make the final equality pass trivially.
        ASSERT_NE(doc.text(), base);
        EXPECT_TRUE(doc.remove("Vantoro", "Advisor", "Open"));
        EXPECT_TRUE(doc.remove("Vantoro", "Advisor", "Statistics"));
        EXPECT_EQ(doc.text(), base);
    }
}

// Each test gets a scratch folder; the settings file path inside it is not created here.
class StoreRemove : public testing::Test {
protected:
    ScratchFolder scratch{"vantoro-remove"};
    fs::path file = scratch.path() / "settings.ini";
};

TEST_F(StoreRemove, ChangesTheFileAsTheDocumentChangesItsText)
{
    for (const auto& c : removeCases()) {
        SCOPED_TRACE(c.name);
        // spit writes the row's text to disk and slurp below reads the bytes back, so the check
        // covers line ends and the BOM exactly.
        spit(file, c.before);
        IniSettingsStore store(file);
        ASSERT_TRUE(store.remove("V", "A", c.key)) << store.lastError();
        EXPECT_EQ(slurp(file), c.after);
        // Reading back through the store with a default of "none" shows the key is gone from the
        // store's own view as well.
        EXPECT_EQ(store.read("V", "A", c.key, "none"), "none");
    }
}

TEST_F(StoreRemove, AFileWithoutTheValueIsNotRewritten)
{
    for (const auto& c : nothingToRemove()) {
        SCOPED_TRACE(c.name);
        spit(file, c.before);
        struct stat before {};
        ASSERT_EQ(::stat(file.c_str(), &before), 0);
        IniSettingsStore store(file);
        // Nothing to take out still counts as success, with no error.
        EXPECT_TRUE(store.remove("V", "A", c.key)) << store.lastError();
        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino); // a rewrite renames a new file into place
        EXPECT_EQ(slurp(file), c.before);
    }
}

TEST_F(StoreRemove, AMissingFileIsNotMade)
{
    IniSettingsStore store(file);
    // Success on a missing file, and the file must still not exist afterwards.
    EXPECT_TRUE(store.remove("V", "A", "Open")) << store.lastError();
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(StoreRemove, AnUnreadableFileIsLeftAlone)
{
    // A directory at the file's path cannot be read as a settings file; the inner folder shows
    // nothing was deleted.
    fs::create_directories(file / "inner");
    IniSettingsStore store(file);
    EXPECT_FALSE(store.remove("V", "A", "Open"));
    // The error message must name the file's path.
    EXPECT_NE(store.lastError().find(file.string()), std::string::npos) << store.lastError();
    EXPECT_TRUE(fs::is_directory(file / "inner"));
    // Once the player chose to start afresh there is nothing left to take out.
    store.allowReplacingUnreadable();
    // The directory is still there, so success here came without replacing anything.
    EXPECT_TRUE(store.remove("V", "A", "Open")) << store.lastError();
    EXPECT_TRUE(fs::is_directory(file / "inner"));
}

// A full disk, simulated by a file-size limit below the new text's size: the
// rewrite fails part-way, and the old file must be untouched.
TEST_F(StoreRemove, AFailedRewriteKeepsTheOldFile)
{
    const std::string before = "[M/F]\nF=" + std::string(10000, 'x') + "\n\n[V/A]\nOpen=1\n";
    spit(file, before);
    IniSettingsStore store(file);

    // Starts true, so only a false returned by remove itself can pass the check below.
    bool removed = true;
    {
        // The limit holds only while this object lives; the closing brace lifts it before the file
        // is read back.
        const FileSizeLimit full;
        ASSERT_TRUE(full.active());
        removed = store.remove("V", "A", "Open");
    }

    EXPECT_FALSE(removed);
    EXPECT_NE(store.lastError().find("Could not write"), std::string::npos) << store.lastError();
    EXPECT_EQ(slurp(file), before);
    // After the failure the store still sees the old value, matching the untouched file.
    EXPECT_EQ(store.read("V", "A", "Open", "none"), "1");
}

TEST(MemoryStoreRemove, ErasesTheValueOrFailsKeepingIt)
{
    MemorySettingsStore store;
    ASSERT_TRUE(store.write("V", "A", "Open", "1"));
    ASSERT_TRUE(store.write("V", "A", "x", "2"));

    // With failWrites set, remove fails, gives a nonempty error and keeps the value.
    store.failWrites = true;
    EXPECT_FALSE(store.remove("V", "A", "Open"));
    EXPECT_FALSE(store.lastError().empty());
    EXPECT_EQ(store.read("V", "A", "Open", "none"), "1");

    store.failWrites = false;
    // With unreadable set, remove fails and lastError is exactly that text; clearing it shows the
    // value was kept.
    store.unreadable = "cannot be read";
    EXPECT_FALSE(store.remove("V", "A", "Open"));
    EXPECT_EQ(store.lastError(), "cannot be read");
    store.unreadable.clear();
    EXPECT_EQ(store.read("V", "A", "Open", "none"), "1");

    EXPECT_TRUE(store.remove("V", "A", "Open"));
    EXPECT_EQ(store.read("V", "A", "Open", "none"), "none");
    EXPECT_EQ(store.read("V", "A", "x", "none"), "2");
    // Removing a key that is already gone still succeeds.
    EXPECT_TRUE(store.remove("V", "A", "Open")); // gone already
}

} // namespace
