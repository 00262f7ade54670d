// The settings text keeps every byte it was given: a value set changes only
// its own line (or adds one), whatever else the file holds.
#include "settings/ini_format.h"
#include "settings/settings_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

using namespace settings_keys;

namespace {

// One table row: the text is parsed, checked to serialize back unchanged and to read the balance
// as given, then the balance is set to 777 and the whole text must equal the expected result.
struct EditCase {
    const char* name;
    std::string before;
    std::string balance; // what the balance reads as before the edit ("-" for none)
    std::string after;   // the text once the balance is set to 777
};

// find yields no value when the key is absent; "-" then stands for that, so an absent balance and
// an empty one stay distinguishable in the table.
std::string balanceIn(const ini::Document& doc)
{
    return doc.find(kBalanceApp, kBalanceSection, kBalanceKey).value_or("-");
}

TEST(IniDocument, SettingTheBalanceChangesOnlyItsLine)
{
    // Kept as its own string so rows can prepend it to both the text before and the text after,
    // checking that the mark is read past and written back.
    const std::string bom = "\xEF\xBB\xBF";
    const std::vector<EditCase> cases = {
        {"empty file", "", "-", "[MOX50/Fsec]\nFset=777\n"},
        {"byte-order mark is read as nothing and kept", bom + "[MOX50/Fsec]\nFset=50000\n", "50000",
         bom + "[MOX50/Fsec]\nFset=777\n"},
        {"only a byte-order mark", bom, "-", bom + "[MOX50/Fsec]\nFset=777\n"},
        {"a line that is no key", "[MOX50/Fsec]\nwhat is this\nFset=5\n", "5",
         "[MOX50/Fsec]\nwhat is this\nFset=777\n"},
        {"header with a comment still names its section", "[MOX50/Fsec] ; note\nFset=5\n", "5",
         "[MOX50/Fsec] ; note\nFset=777\n"},
        {"header with a hash comment", "[MOX50/Fsec]\t# note\nFset=5\n", "5", "[MOX50/Fsec]\t# note\nFset=777\n"},
        {"undecodable value reads raw and is replaced", "[MOX50/Fsec]\nFset=50000%\n", "50000%",
         "[MOX50/Fsec]\nFset=777\n"},
        {"undecodable other value is kept", "[MOX50/Fsec]\nFset=1\nother=%zz\n", "1",
         "[MOX50/Fsec]\nFset=777\nother=%zz\n"},
        {"foreign sections around it", "[a/b]\nx=1\n\n[MOX50/Fsec]\nFset=2\n\n[c/d]\ny=%41\n", "2",
         "[a/b]\nx=1\n\n[MOX50/Fsec]\nFset=777\n\n[c/d]\ny=%41\n"},
        {"windows line ends stay", "[MOX50/Fsec]\r\nFset=2\r\nz=1\r\n", "2", "[MOX50/Fsec]\r\nFset=777\r\nz=1\r\n"},
        {"blanks and line end of the old line", "[MOX50/Fsec]\r\n  Fset = 2  \r\n", "2",
         "[MOX50/Fsec]\r\nFset=777\r\n"},
        {"the later of two entries is read and changed", "[MOX50/Fsec]\nFset=1\nFset=2\n", "2",
         "[MOX50/Fsec]\nFset=1\nFset=777\n"},
        {"a repeated section: the later block", "[MOX50/Fsec]\nFset=1\n[x/y]\n[MOX50/Fsec]\nFset=2\nq=3\n", "2",
         "[MOX50/Fsec]\nFset=1\n[x/y]\n[MOX50/Fsec]\nFset=777\nq=3\n"},
        {"entries before any header are nobody's", "Fset=9\n", "-", "Fset=9\n\n[MOX50/Fsec]\nFset=777\n"},
        {"entries under a bad header are nobody's", "[MOX50/Fsec]\nFset=1\n[bad\nFset=9\n", "1",
         "[MOX50/Fsec]\nFset=777\n[bad\nFset=9\n"},
        {"header with text after it is no header", "[MOX50/Fsec] x\nFset=9\n", "-",
         "[MOX50/Fsec] x\nFset=9\n\n[MOX50/Fsec]\nFset=777\n"},
        {"new key goes after the section's last entry", "[MOX50/Fsec]\na=1\n\n; about c\n[c/d]\nb=2\n", "-",
         "[MOX50/Fsec]\na=1\nFset=777\n\n; about c\n[c/d]\nb=2\n"},
        {"new key in the section's last block", "[MOX50/Fsec]\na=1\n[c/d]\n[MOX50/Fsec]\nb=2\n", "-",
         "[MOX50/Fsec]\na=1\n[c/d]\n[MOX50/Fsec]\nb=2\nFset=777\n"},
        {"new key in a section without a final line end", "[MOX50/Fsec]\na=1", "-",
         "[MOX50/Fsec]\na=1\nFset=777\n"},
        {"new key after a final lone carriage return", "[MOX50/Fsec]\r\na=1\r", "-",
         "[MOX50/Fsec]\r\na=1\r\nFset=777\r\n"},
        {"new section after a last line without its end", "[a/b]\nx=1", "-",
         "[a/b]\nx=1\n\n[MOX50/Fsec]\nFset=777\n"},
        {"new section after a blank last line", "[a/b]\nx=1\n\n", "-", "[a/b]\nx=1\n\n[MOX50/Fsec]\nFset=777\n"},
        {"new section in a windows file", "[a/b]\r\nx=1\r\n", "-", "[a/b]\r\nx=1\r\n\r\n[MOX50/Fsec]\r\nFset=777\r\n"},
        {"a value that reads the same is not rewritten", "[MOX50/Fsec]\n Fset = 7%37%37 \n", "777",
         "[MOX50/Fsec]\n Fset = 7%37%37 \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ini::Document doc = ini::parse(c.before);
        // Parsing must keep every byte, so an unedited document serializes to exactly its input;
        // the edit checks below rely on this.
        EXPECT_EQ(ini::serialize(doc), c.before);
        EXPECT_EQ(balanceIn(doc), c.balance);
        // set rewrites only the line find reads, and adds a line when none exists; the rows cover
        // appending to the section's last block, or a new section after a blank line in the file's
        // own line-end style.
        ini::set(doc, kBalanceApp, kBalanceSection, kBalanceKey, "777");
        EXPECT_EQ(ini::serialize(doc), c.after);
        EXPECT_EQ(balanceIn(doc), "777");
        // Setting it again changes nothing.
        ini::set(doc, kBalanceApp, kBalanceSection, kBalanceKey, "777");
        // A second set with the same value must leave the text alone, as the last row shows: a
        // line whose value already reads 777 keeps its blanks and escapes.
        EXPECT_EQ(ini::serialize(doc), c.after);
    }
}

// What the game itself writes today stays exactly the text it was.
TEST(IniDocument, TheGamesOwnFileKeepsItsForm)
{
    // Built from nothing, so the text shows the default form: sections in first-set order, a blank
    // line between them, new keys after their section's last entry.
    ini::Document doc;
    doc.set(kBalanceApp, kBalanceSection, kBalanceKey, "250");
    doc.set(kSoundApp, kSoundSection, kSoundLevelKey, "3");
    doc.set(kSoundApp, kSoundSection, kQuittingKey, "17");
    // The expected text shows the blanks around this value stored escaped, since blanks around a
    // value on a line are not read as part of it.
    doc.set(kBalanceApp, kBalanceSection, "other", " x ");
    doc.set(kSoundApp, kSoundSection, kStartupKey, "35");
    EXPECT_EQ(doc.text(), "[MOX50/Fsec]\nFset=250\nother=%20x%20\n\n"
                          "[System64 Runtime Certificate/REG50]\nFsound=3\nquitting%5C=17\nstartup%5C=35\n");
}

TEST(IniDocument, EveryEntryIsVisitedAsFindReadsIt)
{
    // Holds an entry before any header, a repeated key, a key with a bad escape, an escaped app
    // name and an unclosed header, to test each rule for skipping or keeping an entry.
    const ini::Document doc(
        "\xEF\xBB\xBF"
        "k=before\n[a/b] ; c\nk=1\nk=%zz\nbad%=2\n[a%2Fx/y]\nk=%41\n[nope\nk=3\n");
    std::map<std::tuple<std::string, std::string, std::string>, std::string> seen;
    // The map keeps the last value per address, matching find's rule that the later entry wins: k
    // under a/b ends as "%zz".
    doc.forEachEntry([&](const std::string& app, const std::string& section, const std::string& key,
                         const std::string& value) { seen[{app, section, key}] = value; });
    // Only two addresses remain: the entry before the header, the key with a bad escape and the
    // entry after the unclosed header are all skipped, and the escaped header yields app "a/x".
    const std::map<std::tuple<std::string, std::string, std::string>, std::string> expected = {
        {{"a", "b", "k"}, "%zz"}, {{"a/x", "y", "k"}, "A"}};
    EXPECT_EQ(seen, expected);
    // find must agree with the visit for every address it produced.
    for (const auto& [address, value] : expected)
        EXPECT_EQ(doc.find(std::get<0>(address), std::get<1>(address), std::get<2>(address)), value);
}

} // namespace
