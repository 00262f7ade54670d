// vantoro-tool history on files that are not as the game left them: each
// gets one line on standard error and its exit status, and the plays that
// can be read are still printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
#include "recall/recall_store.h"
#include "recall_play.h"
#include "settings/ini_settings_store.h"
#include "support/scratch_folder.h"

namespace {

// Result of one tool run: its exit status and all it wrote to standard output and standard error,
// kept as text so the tests can count lines.
struct ToolRun {
    int status;
    std::string out, err;
};

// Runs the tool's "history" command with the given words after it, on an empty standard input, and
// captures both output streams.
ToolRun history(std::vector<std::string> words)
{
    std::vector<std::string_view> args{"history"};
    for (const std::string& w : words)
        args.push_back(w);
    std::istringstream in;
    std::ostringstream out, err;
    CommandIo io{in, out, err};
    const int status = runTool(args, io);
    return {status, out.str(), err.str()};
}

// Counts newline characters only, so a last line without one is not counted and an empty text
// gives zero.
size_t lines(const std::string& text)
{
    return size_t(std::count(text.begin(), text.end(), '\n'));
}

TEST(RecallHistory, BadArgumentsAreUsageErrors)
{
    // Each list is malformed in its own way: an option without a value, an empty value, the option
    // given twice, an unknown option with a value, and a word the command does not take; each must
    // give the usage status, one error line and no output.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"--config"}, {"--config="}, {"--config", "a", "--config", "b"}, {"--game", "333"},
          {"1s"}}) {
        const ToolRun run = history(words);
        EXPECT_EQ(run.status, kExitUsage) << words.front();
        EXPECT_EQ(lines(run.err), 1u) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(RecallHistory, AMissingFileIsOneLineAndStatusOne)
{
    ScratchFolder folder("vantoro-history-missing");
    // The config names a file that was never created inside the scratch folder.
    const ToolRun run = history({"--config", (folder.path() / "nowhere").string()});
    EXPECT_EQ(run.status, kExitFailure);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(lines(run.err), 1u);
    EXPECT_NE(run.err.find("does not exist"), std::string::npos) << run.err;
}

TEST(RecallHistory, ADamagedPlayIsNamedAfterTheGoodOnes)
{
    ScratchFolder folder("vantoro-history-damaged");
    const std::filesystem::path file = folder.path() / "additions.ini";
    IniSettingsStore store(file);
    PlayedTable table(JOKER_POKER);
    for (uint32_t seq = 0; seq < 3; ++seq)
        ASSERT_TRUE(writeRecallPlay(store, table.playOnce(seq, 0b00110)));
    const std::string play1 = store.read(recall_keys::kApp, recall_keys::kSection, "Play1", {});
    // Play1 is cut to half its length, so it cannot be read while Play0 and Play2 stay whole.
    ASSERT_TRUE(store.write(recall_keys::kApp, recall_keys::kSection, "Play1", play1.substr(0, play1.size() / 2)));

    // The "--config=" form names the folder in which the store wrote additions.ini.
    const ToolRun run = history({"--config=" + folder.path().string()});
    EXPECT_EQ(run.status, kExitFailure);
    EXPECT_EQ(lines(run.out), 2u * 52u) << "two plays of a header, fifty hands and a blank line each";
    // The output begins with a play header line: the good plays are printed even though the run's
    // status is a failure.
    EXPECT_EQ(run.out.rfind("play\t336\t", 0), 0u);
    EXPECT_EQ(lines(run.err), 1u) << run.err;
    // The single error line names the damaged slot by its key.
    EXPECT_NE(run.err.find("Play1: "), std::string::npos) << run.err;
}

TEST(RecallHistory, AFileWithoutPlaysPrintsNothing)
{
    ScratchFolder folder("vantoro-history-empty");
    IniSettingsStore store(folder.path() / "additions.ini");
    // Only a value of another section exists, so there are no plays: success with nothing on
    // either stream.
    ASSERT_TRUE(store.write("Vantoro", "Advisor", "Open", "1"));
    const ToolRun run = history({"--config", folder.path().string()});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

} // namespace
