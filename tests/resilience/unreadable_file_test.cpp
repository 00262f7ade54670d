// Settings that exist but cannot be read: the store says why, reads give the
// defaults and writes are refused, so nothing is thrown away unseen; once the
// player has agreed, a write replaces what can be replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "settings/ini_settings_store.h"
#include "settings/stored_values.h"
#include "support/file_text.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// Root is not held back by permission bits, so under root the NoPermission case would be readable
// and could not show a refusal.
bool runningAsRoot() { return ::geteuid() == 0; }

void makeSocket(const fs::path& p)
{
    // Binding an AF_UNIX stream socket to the path creates a socket file there. A failing ASSERT
    // returns only from this helper, but it still fails the test.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // sun_path is a fixed array, so the path must fit with room for a terminating NUL. The
    // zero-initialised addr supplies that NUL, because copy writes at most size - 1 bytes.
    ASSERT_LT(p.string().size(), sizeof addr.sun_path);
    p.string().copy(addr.sun_path, sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd); // the socket's file stays
}

// One kind of unreadable settings entry. make builds it at the given path, and why is text that
// the store's reason must contain.
struct UnreadableCase {
    std::string name;
    std::function<void(const fs::path&)> make;
    std::string why;     // part of the reason given
    bool replaceable;    // by a file, once the player agrees
    // Set only where the refusal rests on permission bits; the test skips such a case under root.
    bool needsNonRoot = false;
};

class UnreadableSettings : public testing::TestWithParam<UnreadableCase> {
protected:
    // Counts every entry, directories included, so a leftover temporary file raises the count
    // above one.
    size_t entriesIn(const fs::path& folder) const
    {
        size_t n = 0;
        for (auto it = fs::directory_iterator(folder); it != fs::directory_iterator(); ++it)
            ++n;
        return n;
    }
    ScratchFolder scratch{"vantoro-unreadable"};
    fs::path dir = scratch.path();
    fs::path file = dir / "settings.ini";
};

TEST_P(UnreadableSettings, AreReportedKeptAndReplacedOnlyOnceAllowed)
{
    const UnreadableCase& c = GetParam();
    if (c.needsNonRoot && runningAsRoot())
        GTEST_SKIP() << "permissions do not bind root";
    c.make(file);
    // symlink_status looks at the entry itself, so the link loop is recorded as a symlink rather
    // than followed. A size is taken only for regular files, which here are the NoPermission and
    // TooLarge cases.
    const auto typeBefore = fs::symlink_status(file).type();
    const auto sizeBefore = fs::is_regular_file(fs::symlink_status(file)) ? fs::file_size(file) : 0;

    IniSettingsStore store(file);
    const std::string reason = store.unreadableReason();
    EXPECT_NE(reason.find(file.string()), std::string::npos) << reason;
    EXPECT_NE(reason.find(c.why), std::string::npos) << reason;

    // While the entry cannot be read, reads fall back to the defaults and record the same reason
    // as lastError.
    EXPECT_EQ(readBalance(store).value, kFallbackBalance);
    EXPECT_EQ(readSoundLevel(store).value, kDefaultSoundLevel);
    EXPECT_EQ(store.lastError(), reason);
    // The refused write touches nothing. The entry keeps its type and, for regular files, its
    // size, so the 250 stored in them survives.
    EXPECT_FALSE(writeBalance(store, 5));
    EXPECT_NE(store.lastError().find(reason), std::string::npos) << store.lastError();
    EXPECT_EQ(fs::symlink_status(file).type(), typeBefore);
    if (sizeBefore) {
        EXPECT_EQ(fs::file_size(file), sizeBefore);
    }
    EXPECT_EQ(entriesIn(dir), 1u); // no temporary file left

    // After the player's consent the reason is cleared. A write then succeeds only where a regular
    // file can take the entry's place.
    store.allowReplacingUnreadable();
    EXPECT_EQ(store.unreadableReason(), "");
    if (c.replaceable) {
        ASSERT_TRUE(writeBalance(store, 5)) << store.lastError();
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        // The new file holds only what this write produced; nothing from the unreadable entry is
        // carried over.
        EXPECT_EQ(slurp(file), "[MOX50/Fsec]\nFset=5\n");
        EXPECT_EQ(readBalance(store).value, 5);
    } else {
        // A folder is the one kind that stays. The write fails naming the path and the folder, and
        // the folder remains a folder.
        EXPECT_FALSE(writeBalance(store, 5));
        EXPECT_NE(store.lastError().find(file.string()), std::string::npos) << store.lastError();
        EXPECT_NE(store.lastError().find(c.why), std::string::npos) << store.lastError();
        EXPECT_EQ(fs::symlink_status(file).type(), typeBefore);
    }
    // Both outcomes leave exactly one entry: either the new file or the untouched original.
    EXPECT_EQ(entriesIn(dir), 1u);
}

// The lambda turns each case's name into the test's suffix, so a failure names the kind of entry.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UnreadableSettings,
    testing::Values(
        UnreadableCase{"Folder", [](const fs::path& f) { fs::create_directories(f / "inner"); }, "folder", false},
        UnreadableCase{"NamedPipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
                       "named pipe", true},
        UnreadableCase{"Socket", makeSocket, "socket", true},
        UnreadableCase{"LinkLoop", [](const fs::path& f) { fs::create_symlink(f.filename(), f); }, "circle", true},
        UnreadableCase{"NoPermission",
                       [](const fs::path& f) {
                           spit(f, "[MOX50/Fsec]\nFset=250\n");
                           // With every permission removed, only root could still read the file,
                           // hence needsNonRoot on this case.
                           fs::permissions(f, fs::perms::none);
                       },
                       "permission", true, true},
        UnreadableCase{"TooLarge",
                       [](const fs::path& f) {
                           spit(f, "[MOX50/Fsec]\nFset=250\n");
                           // 17 << 20 is 17,825,792 bytes, or 17 MiB, one MiB above the 16 MiB the
                           // reason names. The two lines stay at the start and the extension reads
                           // as zeros.
                           fs::resize_file(f, 17 << 20); // sparse: costs no disk
                       },
                       "16 MiB", true}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

} // namespace
