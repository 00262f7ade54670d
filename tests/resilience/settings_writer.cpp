// Test helper: writes the settings store in an endless loop, for a test that
// kills it at random moments. Usage: settings_writer FILE FIRST
// Keeps the sound level, both counters and a large padding value as they are
// and stores the balance FIRST, FIRST + 1, ...; after each write that
// returned, it reports the balance on standard output as "N\n".
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "settings/ini_settings_store.h"
#include "settings/stored_values.h"

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    IniSettingsStore store(argv[1]);
    for (long n = std::atol(argv[2]);; ++n) {
        if (!writeBalance(store, static_cast<int32_t>(n))) {
            std::fprintf(stderr, "settings_writer: %s\n", store.lastError().c_str());
            return 1;
        }
        const std::string line = std::to_string(n) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            return 1;
    }
}
