// The settings file's text format: any text parses without harm, a parsed
// file survives serializing and parsing again unchanged, and any name or
// value, whatever its bytes, comes back exactly as it was set.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "fuzz_check.h"
#include "settings/ini_format.h"

namespace {

using Flat = std::map<std::tuple<std::string, std::string, std::string>, std::string>;

Flat flatten(const ini::Document& doc)
{
    Flat flat;
    for (const auto& s : doc)
        for (const auto& e : s.entries)
            flat[{s.app, s.section, e.key}] = e.value;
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view in(reinterpret_cast<const char*>(data), size);

    // Arbitrary text as a file.
    const ini::Document doc = ini::parse(in);
    const std::string text = ini::serialize(doc);
    const ini::Document again = ini::parse(text);
    CHECK(flatten(again) == flatten(doc));
    CHECK(ini::serialize(again) == text);
    for (const auto& [address, value] : flatten(doc)) {
        const std::string* found = ini::find(again, std::get<0>(address), std::get<1>(address), std::get<2>(address));
        CHECK(found && *found == value);
    }

    // Arbitrary bytes as a value, a key, a section: encoding is lossless and
    // leaves nothing that the reader would take for structure.
    const std::string encoded = ini::encode(in);
    CHECK(encoded.find_first_of("\n\r=[]/\\;#%") == std::string::npos || encoded.find('%') != std::string::npos);
    for (size_t i = 0; i < encoded.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(encoded[i]);
        CHECK(c >= 0x20 && c != 0x7f && c != '=' && c != '[' && c != ']' && c != '/' && c != '\\');
    }
    const auto decoded = ini::decode(encoded);
    CHECK(decoded && *decoded == in);

    const auto [a, b, c] = three(in);
    ini::Document withValue = doc;
    ini::set(withValue, "MOX50", "Fsec", "Fset", a);
    ini::set(withValue, b, c, "quitting\\", c);
    const ini::Document reread = ini::parse(ini::serialize(withValue));
    const std::string* balance = ini::find(reread, "MOX50", "Fsec", "Fset");
    const std::string* other = ini::find(reread, b, c, "quitting\\");
    CHECK(balance && other && *other == c);
    if (!(b == "MOX50" && c == "Fsec"))
        CHECK(*balance == a);
    CHECK(flatten(reread) == flatten(withValue));
    return 0;
}
