// The writer's own thread: plays are written in order, none is lost when the
// writer ends right after a play, and the advisor's writes to the same file
// on the table's thread meanwhile are not lost either.
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "recall/recall_store.h"
#include "recall/recall_writer.h"
#include "recall_play.h"
#include "settings/ini_settings_store.h"
#include "support/scratch_folder.h"

namespace {

TEST(RecallWriter, WritesEveryPlayInOrderBesideTheOtherWritesToTheFile)
{
    ScratchFolder folder("vantoro-recall-writer");
    IniSettingsStore store(folder.path() / "additions.ini");
    PlayedTable table(DEUCES_WILD);
    std::vector<RecallPlay> plays;
    std::mutex doneMutex;
    std::vector<uint32_t> written;
    {
        RecallWriter writer(store, true, [&](uint32_t sequence, bool ok, const std::string& error) {
            EXPECT_TRUE(ok) << error;
            std::lock_guard lock(doneMutex);
            written.push_back(sequence);
        });
        for (uint32_t seq = 0; seq < 13; ++seq) {
            plays.push_back(table.playOnce(seq, seq % 32));
            writer.keep(plays.back());
            // The advisor's own value, written on this thread meanwhile.
            ASSERT_TRUE(store.write("Vantoro", "Advisor", "Statistics", std::to_string(seq)));
        }
        // The writer ends here with plays still queued: it writes them first.
    }
    ASSERT_EQ(written.size(), plays.size());
    for (uint32_t seq = 0; seq < written.size(); ++seq)
        EXPECT_EQ(written[seq], seq);
    EXPECT_EQ(store.read("Vantoro", "Advisor", "Statistics", "?"), "12");
    const StoredRecall recall = readRecall(store);
    EXPECT_TRUE(recall.problems.empty());
    ASSERT_EQ(recall.plays.size(), size_t(kRecallPlays));
    for (int i = 0; i < kRecallPlays; ++i)
        EXPECT_EQ(recall.plays[i], plays[size_t(i) + 3]);
}

TEST(RecallWriter, AFailedWriteIsToldWithItsReason)
{
    MemorySettingsStore store;
    store.failWrites = true;
    PlayedTable table(JACKS_OR_BETTER);
    std::string told;
    RecallWriter writer(store, false, [&](uint32_t, bool ok, const std::string& error) {
        EXPECT_FALSE(ok);
        told = error;
    });
    writer.keep(table.playOnce(0, 0));
    writer.waitUntilWritten();
    EXPECT_FALSE(told.empty());
    EXPECT_TRUE(readRecall(store).plays.empty());
}

} // namespace
