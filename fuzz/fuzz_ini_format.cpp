// The settings file's text format: any text parses without harm and comes
// back byte for byte; setting one of the game's values changes nothing but
// that value's line (or adds it, with its section); every entry reads as
// find() reads it; removing a value takes out lines and nothing else; and any
// name or value, whatever its bytes, comes back exactly as it was set.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "fuzz_check.h"
#include "settings/ini_format.h"
#include "settings/settings_keys.h"

using namespace settings_keys;

namespace {

using Address = std::tuple<std::string, std::string, std::string>;
using Flat = std::map<Address, std::string>;

Flat flatten(const ini::Document& doc)
{
    Flat flat;
    doc.forEachEntry([&](const std::string& app, const std::string& section, const std::string& key,
                         const std::string& value) { flat[{app, section, key}] = value; });
    return flat;
}

// Splits the input at its first two zero bytes into up to three texts.
std::tuple<std::string_view, std::string_view, std::string_view> three(std::string_view in)
{
    const size_t a = in.find('\0');
    if (a == std::string_view::npos)
        return {in, {}, {}};
    const size_t b = in.find('\0', a + 1);
    if (b == std::string_view::npos)
        return {in.substr(0, a), in.substr(a + 1), {}};
    return {in.substr(0, a), in.substr(a + 1, b - a - 1), in.substr(b + 1)};
}

// The lines of a text, each with its "\n" (the last one perhaps without).
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t nl = text.find('\n');
        const size_t len = nl == std::string_view::npos ? text.size() : nl + 1;
        lines.push_back(text.substr(0, len));
        text.remove_prefix(len);
    }
    return lines;
}

std::string_view withoutLineEnd(std::string_view line)
{
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// A byte-order mark is no line, and it stays: checks that, then drops it from both.
void skipByteOrderMark(std::string_view& before, std::string_view& after)
{
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (before.substr(0, bom.size()) == bom) {
        CHECK(after.substr(0, bom.size()) == bom);
        before.remove_prefix(bom.size());
        after.remove_prefix(bom.size());
    }
}

// `after` is `before` with only the line of one entry changed, or that
// entry's line added (with a blank line and its header when the section is
// new, and a line end for a last line that had none).
void checkOnlyThatLineChanged(std::string_view before, std::string_view after, bool existed, std::string_view app,
                              std::string_view section, std::string_view key, std::string_view value)
{
    skipByteOrderMark(before, after);
    const auto in = linesOf(before), out = linesOf(after);
    size_t prefix = 0;
    while (prefix < in.size() && prefix < out.size() && in[prefix] == out[prefix])
        ++prefix;
    size_t suffix = 0;
    while (suffix < in.size() - prefix && suffix < out.size() - prefix &&
           in[in.size() - 1 - suffix] == out[out.size() - 1 - suffix])
        ++suffix;
    const std::vector<std::string_view> gone(in.begin() + prefix, in.end() - suffix);
    std::vector<std::string_view> come(out.begin() + prefix, out.end() - suffix);
    if (gone.empty() && come.empty())
        return;

    const std::string entry = ini::encode(key) + '=' + ini::encode(value);
    const std::string header = '[' + ini::encode(app) + '/' + ini::encode(section) + ']';
    CHECK(gone.size() <= 1);
    if (gone.size() == 1) {
        CHECK(!come.empty());
        const std::string_view old = gone[0];
        const std::string_view first = come[0];
        const bool endAdded = old.back() != '\n' && first.size() > old.size() && first.substr(0, old.size()) == old &&
                              (first.substr(old.size()) == "\n" ||
                               (first.substr(old.size()) == "\r\n" && old.back() != '\r'));
        if (endAdded) {
            // A last line without its end got one, before what was added.
            come.erase(come.begin());
        } else {
            // The entry's own line: its line end stays.
            CHECK(existed && come.size() == 1 && withoutLineEnd(come[0]) == entry);
            CHECK(come[0].substr(withoutLineEnd(come[0]).size()) == old.substr(withoutLineEnd(old).size()));
            return;
        }
    }
    int entries = 0, headers = 0;
    for (const std::string_view line : come) {
        const std::string_view body = withoutLineEnd(line);
        CHECK(line.back() == '\n');
        entries += body == entry;
        headers += body == header;
        CHECK(body.empty() || body == entry || body == header);
    }
    CHECK(entries == 1 && headers <= 1);
}

// Taking one address out: find() then finds none, every other entry reads as
// before, and what is left is lines of the text, each byte for byte, in order.
void checkRemoved(const ini::Document& doc, const Flat& flat, const Address& address)
{
    const auto& [app, section, key] = address;
    ini::Document edited = doc;
    const bool removed = edited.remove(app, section, key);
    CHECK(removed == doc.find(app, section, key).has_value());
    if (!removed)
        CHECK(edited.text() == doc.text());
    CHECK(!edited.find(app, section, key));
    Flat expected = flat;
    expected.erase(address);
    CHECK(flatten(edited) == expected);

    std::string_view before = doc.text(), after = edited.text();
    skipByteOrderMark(before, after);
    const auto in = linesOf(before), out = linesOf(after);
    size_t i = 0;
    for (const std::string_view line : out) {
        while (i < in.size() && in[i] != line)
            ++i;
        CHECK(i < in.size());
        ++i;
    }
}

constexpr std::array<std::string_view, 4> kGameKeys = {kBalanceKey, kSoundLevelKey, kQuittingKey, kStartupKey};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view in(reinterpret_cast<const char*>(data), size);

    // Arbitrary text as a file: kept byte for byte, and every entry reads as find() reads it.
    const ini::Document doc = ini::parse(in);
    CHECK(ini::serialize(doc) == in);
    const Flat flat = flatten(doc);
    for (const auto& [address, value] : flat) {
        const auto found = ini::find(doc, std::get<0>(address), std::get<1>(address), std::get<2>(address));
        CHECK(found && *found == value);
    }

    // One of the game's values set to text from the input: only its line changes.
    const auto [a, b, c] = three(in);
    const size_t which = size == 0 ? 0 : data[size - 1] % kGameKeys.size();
    const std::string_view key = kGameKeys[which];
    const std::string_view app = which == 0 ? kBalanceApp : kSoundApp;
    const std::string_view section = which == 0 ? kBalanceSection : kSoundSection;
    for (const std::string_view value : {a, b, std::string_view("42")}) {
        const auto old = doc.find(app, section, key);
        ini::Document edited = doc;
        edited.set(app, section, key, value);
        checkOnlyThatLineChanged(in, edited.text(), old.has_value(), app, section, key, value);
        const auto now = edited.find(app, section, key);
        CHECK(now && *now == value);
        if (old && *old == value)
            CHECK(edited.text() == in); // what reads the same is not rewritten
        Flat expected = flat;
        expected[{std::string(app), std::string(section), std::string(key)}] = std::string(value);
        CHECK(flatten(edited) == expected);
        // Setting it again is no change at all.
        ini::Document again = edited;
        again.set(app, section, key, value);
        CHECK(again.text() == edited.text());
    }

    checkRemoved(doc, flat, {std::string(app), std::string(section), std::string(key)});
    if (!flat.empty()) {
        checkRemoved(doc, flat, flat.begin()->first);
        checkRemoved(doc, flat, flat.rbegin()->first);
    }

    // Arbitrary bytes as a value, a key, a section: encoding is lossless and
    // leaves nothing that the reader would take for structure.
    const std::string encoded = ini::encode(in);
    for (size_t i = 0; i < encoded.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(encoded[i]);
        CHECK(ch >= 0x20 && ch != 0x7f && ch != '=' && ch != '[' && ch != ']' && ch != '/' && ch != '\\' &&
              ch != ';' && ch != '#');
    }
    const auto decoded = ini::decode(encoded);
    CHECK(decoded && *decoded == in);

    ini::Document withValue = doc;
    ini::set(withValue, "MOX50", "Fsec", "Fset", a);
    ini::set(withValue, b, c, "quitting\\", c);
    const ini::Document reread = ini::parse(ini::serialize(withValue));
    const auto balance = ini::find(reread, "MOX50", "Fsec", "Fset");
    const auto other = ini::find(reread, b, c, "quitting\\");
    CHECK(balance && other && *other == c);
    if (!(b == "MOX50" && c == "Fsec"))
        CHECK(*balance == a);
    return 0;
}
