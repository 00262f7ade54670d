// The pictures, pay rows and sounds the generators write can be read by any
// user, so a game built by one user runs for another, whatever the umask of
// the build; and the picture generator's one option.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

// Files per extension; every data file not mode 0644, and any partial file
// left behind, is a failure.
std::map<std::string, int> expectReadableByAll(const fs::path& folder)
{
    std::map<std::string, int> found;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file())
            continue;
        const std::string ext = e.path().extension().string();
        EXPECT_NE(ext, ".part") << e.path() << " was left behind";
        if (ext != ".gif" && ext != ".png" && ext != ".txt" && ext != ".wav")
            continue;
        struct stat st {};
        EXPECT_EQ(::lstat(e.path().c_str(), &st), 0) << e.path();
        EXPECT_EQ(st.st_mode & 07777, 0644u) << e.path();
        ++found[ext];
    }
    return found;
}

void expectEveryKind(const std::map<std::string, int>& found)
{
    for (const char* ext : {".gif", ".png", ".txt", ".wav"})
        EXPECT_GT(found.count(ext) ? found.at(ext) : 0, 0) << "no " << ext << " files";
}

std::string quoted(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

TEST(GeneratedFiles, TheBuildsDataFilesAreReadableByAll)
{
    expectEveryKind(expectReadableByAll(VANTORO_DATA_DIR));
}

TEST(GeneratedFiles, AreReadableByAllWhateverTheUmask)
{
    for (const char* umask : {"077", "000"}) {
        const fs::path folder = fs::path(testing::TempDir()) / (std::string("vantoro_modes_") + umask);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const std::string command = std::string("umask ") + umask + " && QT_QPA_PLATFORM=offscreen " +
                                    quoted(VANTORO_ARTGEN) + " " + quoted(folder) + " >/dev/null && " +
                                    quoted(VANTORO_SOUNDGEN) + " " + quoted(folder) + " >/dev/null";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        SCOPED_TRACE(std::string("umask ") + umask);
        expectEveryKind(expectReadableByAll(folder));
        fs::remove_all(folder);
    }
}

// The bench draws 1x alone with --densities; a list the window could not
// load from is refused before anything is written.
TEST(PictureGenerator, DrawsTheDensitiesItIsToldAndRefusesOthers)
{
    const fs::path folder = fs::path(testing::TempDir()) / "vantoro_densities";
    fs::remove_all(folder);
    const std::string artgen = "QT_QPA_PLATFORM=offscreen " + quoted(VANTORO_ARTGEN);
    for (const char* bad : {"3", "1.5", "2,1", "1,1", "1,2,x", ",1", "", "1;2"}) {
        const std::string command = artgen + " --densities " + quoted(bad) + " " + quoted(folder) + " 2>/dev/null";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << command;
        EXPECT_FALSE(fs::exists(folder)) << command << " wrote " << folder;
    }

    const std::string command = artgen + " --densities 1 " + quoted(folder) + " >/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    int pictures = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
        const std::string ext = e.path().extension().string();
        if (ext != ".gif" && ext != ".png")
            continue;
        ++pictures;
        EXPECT_EQ(e.path().filename().string().find('@'), std::string::npos) << e.path() << " at 1x alone";
    }
    EXPECT_GT(pictures, 0);
    fs::remove_all(folder);
}

} // namespace
