// A writer killed at any moment leaves the settings file whole: the old or
// the new text, never a mixture or a stump. A helper process writes the
// balance in a loop; the test kills it with SIGKILL after a random pause and
// checks the file, many times over. The seed is fixed so a failure repeats.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "settings/ini_format.h"
#include "settings/ini_settings_store.h"
#include "settings/settings_keys.h"
#include "settings/stored_values.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace settings_keys;

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kKills = 40; // each start of a sanitized helper costs tens of milliseconds
#else
constexpr int kKills = 150;
#endif

std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts the writer with its standard output on a pipe; returns its pid.
pid_t startWriter(const fs::path& file, long first, int& readEnd)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    const std::string exe = std::string(VANTORO_DATA_DIR) + "/settings_writer";
    const std::string firstText = std::to_string(first);
    char* argv[] = {const_cast<char*>(exe.c_str()), const_cast<char*>(file.c_str()),
                    const_cast<char*>(firstText.c_str()), nullptr};
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        return -1;
    }
    readEnd = fds[0];
    return pid;
}

// Everything the writer reported before it died; the last whole number.
long lastReported(int fd, long none)
{
    std::string all;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            all.append(buf, static_cast<size_t>(n));
    ::close(fd);
    const size_t end = all.rfind('\n');
    if (end == std::string::npos)
        return none;
    const size_t start = all.rfind('\n', end - 1);
    return std::stol(all.substr(start == std::string::npos ? 0 : start + 1, end));
}

TEST(KilledWriter, LeavesTheOldOrTheNewFileNeverABrokenOne)
{
    const fs::path dir = fs::temp_directory_path() / ("vantoro-killed-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "settings.ini";

    // The values the writer never touches; the padding makes each write long
    // enough that many kills land in the middle of one.
    const std::string padding(48 * 1024, 'p');
    {
        IniSettingsStore store(file);
        ASSERT_TRUE(writeSoundLevel(store, 3));
        ASSERT_TRUE(writeCounter(store, kQuittingKey, 17));
        ASSERT_TRUE(writeCounter(store, kStartupKey, 35));
        ASSERT_TRUE(store.write("padding", "padding", "padding", padding));
        ASSERT_TRUE(writeBalance(store, 0));
    }

    std::mt19937_64 random(20261213);
    long confirmed = 0; // the last balance a writer reported as stored
    for (int round = 0; round < kKills; ++round) {
        int readEnd = -1;
        const pid_t pid = startWriter(file, confirmed + 1, readEnd);
        ASSERT_GT(pid, 0) << "could not start " << VANTORO_DATA_DIR << "/settings_writer";
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
        const long reported = lastReported(readEnd, confirmed);

        // The file parses and holds every value whole.
        const std::string text = slurp(file);
        const ini::Document doc = ini::parse(text);
        ASSERT_EQ(ini::serialize(doc), text) << "round " << round << ": the file is not one the store wrote";
        const auto balance = ini::find(doc, kBalanceApp, kBalanceSection, kBalanceKey);
        ASSERT_TRUE(balance.has_value()) << "round " << round;
        const auto pad = ini::find(doc, "padding", "padding", "padding");
        ASSERT_TRUE(pad && *pad == padding) << "round " << round;
        IniSettingsStore store(file);
        EXPECT_EQ(readSoundLevel(store).value, 3);
        EXPECT_EQ(readCounter(store, kQuittingKey).value, 17);
        EXPECT_EQ(readCounter(store, kStartupKey).value, 35);

        // Old or new: the last reported balance, or the one being written when
        // the kill came (reported or not).
        const long stored = std::stol(*balance);
        ASSERT_TRUE(stored == reported || stored == reported + 1)
            << "round " << round << ": stored " << stored << ", last reported " << reported;
        confirmed = stored;
    }
    // A writer killed between creating its temporary file and renaming it
    // leaves that file behind; it is never read, only counted here.
    int leftovers = 0;
    for (const auto& e : fs::directory_iterator(dir))
        leftovers += e.path().filename() != "settings.ini";
    std::cout << "[resilience] " << kKills << " writers killed, " << confirmed << " balances written, "
              << leftovers << " abandoned temporary files\n";
    std::error_code ec;
    fs::remove_all(dir, ec);
}

} // namespace
