// The stored settings read from a file of any content: every reader gives a
// value in its range (its fallback when the text is unusable, never a
// crash), the store sees what the format's own parser sees, and a write keeps
// every other readable value, and so does a removal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "fuzz_check.h"
#include "settings/ini_format.h"
#include "settings/ini_settings_store.h"
#include "settings/numeric_text.h"
#include "settings/settings_keys.h"
#include "settings/stored_values.h"

namespace fs = std::filesystem;
using namespace settings_keys;

namespace {

// One private folder per fuzzing process; in memory where possible, since
// every write is flushed to disk.
const fs::path& settingsFile()
{
    static const fs::path file = [] {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        const fs::path dir = base / ("vantoro-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        static fs::path toRemove = dir;
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(toRemove, ec);
        });
        return dir / "settings.ini";
    }();
    return file;
}

void putFile(const fs::path& p, std::string_view text)
{
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    CHECK(fd >= 0);
    CHECK(::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()));
    ::close(fd);
}

std::string fileText()
{
    std::error_code ec;
    const auto bytes = fs::file_size(settingsFile(), ec);
    CHECK(!ec);
    std::string stored(bytes, '\0');
    const int fd = ::open(settingsFile().c_str(), O_RDONLY | O_CLOEXEC);
    CHECK(fd >= 0 && ::read(fd, stored.data(), stored.size()) == static_cast<ssize_t>(stored.size()));
    ::close(fd);
    return stored;
}

std::string expectedText(const ini::Document& doc, std::string_view app, std::string_view section,
                         std::string_view key, std::string_view fallback)
{
    const auto v = ini::find(doc, app, section, key);
    return v ? *v : std::string(fallback);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (size > 65536)
        return 0; // settings files are short; nothing to learn from big ones
    putFile(settingsFile(), text);
    IniSettingsStore store(settingsFile());
    const ini::Document doc = ini::parse(text);

    const auto balance = readBalance(store);
    CHECK(balance.storedText == expectedText(doc, kBalanceApp, kBalanceSection, kBalanceKey, "0"));
    const auto converted = convertToInt32(balance.storedText);
    if (!converted.ok())
        CHECK(balance.fellBack && balance.value == kFallbackBalance);
    else
        CHECK(!balance.fellBack && balance.value == (converted.value == 0 ? kFallbackBalance : converted.value));

    const auto afterReset = readBalanceAfterReset(store);
    CHECK(afterReset.value == (converted.ok() ? converted.value : kFallbackBalance));

    const auto level = readSoundLevel(store);
    CHECK(level.value >= kLowestSoundLevel && level.value <= kHighestSoundLevel);
    CHECK(level.storedText == expectedText(doc, kSoundApp, kSoundSection, kSoundLevelKey, "1"));
    for (std::string_view key : {kQuittingKey, kStartupKey}) {
        const auto counter = readCounter(store, key);
        CHECK(counter.value >= 1 && counter.value <= kLastCounter);
        CHECK(counter.storedText == expectedText(doc, kSoundApp, kSoundSection, key, "0"));
    }

    // A new balance goes in and everything else that was readable stays.
    const int32_t credits = static_cast<int32_t>(size * 2654435761u);
    CHECK(writeBalance(store, credits));
    CHECK(readBalanceAfterReset(store).value == credits);
    ini::Document expected = doc;
    ini::set(expected, kBalanceApp, kBalanceSection, kBalanceKey, std::to_string(credits));
    CHECK(ini::serialize(ini::parse(fileText())) == ini::serialize(expected));

    // Taken out again: the file is what the document's remove makes of it.
    CHECK(store.remove(kBalanceApp, kBalanceSection, kBalanceKey));
    CHECK(expected.remove(kBalanceApp, kBalanceSection, kBalanceKey));
    CHECK(fileText() == expected.text());
    CHECK(readBalance(store).storedText == "0");
    return 0;
}
