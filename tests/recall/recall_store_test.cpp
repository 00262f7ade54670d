// Where the recall is kept: ten plays, one value each, the oldest replaced by
// the eleventh; damaged values told and skipped, the good ones still read.
#include <gtest/gtest.h>

#include "recall/recall_store.h"
#include "recall_play.h"
#include "settings/settings_store.h"

namespace {

TEST(RecallStore, TheEleventhPlayReplacesTheOldest)
{
    // Memory store whose values map shows exactly how many values the recall wrote.
    MemorySettingsStore store;
    PlayedTable table(BONUS_POKER);
    std::vector<RecallPlay> played;
    for (uint32_t seq = 0; seq < 11; ++seq) {
        // The hold mask is the sequence number, so the eleven plays hold differently.
        played.push_back(table.playOnce(seq, seq % 32));
        ASSERT_TRUE(writeRecallPlay(store, played.back()));
        const StoredRecall recall = readRecall(store);
        EXPECT_TRUE(recall.problems.empty());
        // Up to kRecallPlays plays are read; after the eleventh write the count stays at ten.
        ASSERT_EQ(recall.plays.size(), std::min<size_t>(seq + 1, kRecallPlays));
        EXPECT_EQ(recall.plays.back(), played.back()) << "the newest play comes last";
        // nextSequence is one past the newest sequence read.
        EXPECT_EQ(recall.nextSequence, seq + 1);
    }
    const StoredRecall recall = readRecall(store);
    EXPECT_EQ(recall.plays.front(), played[1]) << "the first play went, the second is now the oldest";
    // The count stays at ten, so the eleventh play took the oldest play's slot instead of adding a
    // key; the key shows app, section and key joined by a 0x1f byte.
    EXPECT_EQ(store.values.size(), size_t(kRecallPlays)) << "ten values, one per play";
    EXPECT_TRUE(store.values.contains("Vantoro\x1fRecall\x1fPlay0"));
}

TEST(RecallStore, DamagedValuesAreToldAndSkippedAndTheirSlotTakesTheNextPlayInTurn)
{
    MemorySettingsStore store;
    PlayedTable table(DEUCES_WILD);
    for (uint32_t seq = 0; seq < 3; ++seq)
        ASSERT_TRUE(writeRecallPlay(store, table.playOnce(seq, 0b11000)));
    const std::string play1 = store.read(recall_keys::kApp, recall_keys::kSection, "Play1", {});
    // Play1 is cut to its first 100 bytes so it cannot be decoded.
    store.write(recall_keys::kApp, recall_keys::kSection, "Play1", play1.substr(0, 100));
    // A good play under the key of another slot was moved there by hand.
    store.write(recall_keys::kApp, recall_keys::kSection, "Play7", play1);

    // Play1 is unreadable and Play7 holds sequence 1, which belongs in Play1, so only plays 0 and
    // 2 are read, in order, and the problems come in slot order: Play1, then Play7.
    StoredRecall recall = readRecall(store);
    ASSERT_EQ(recall.plays.size(), 2u);
    EXPECT_EQ(recall.plays[0].sequence, 0u);
    EXPECT_EQ(recall.plays[1].sequence, 2u);
    ASSERT_EQ(recall.problems.size(), 2u);
    EXPECT_EQ(recall.problems[0].rfind("Play1: ", 0), 0u) << recall.problems[0];
    EXPECT_NE(recall.problems[1].find("belongs in Play1"), std::string::npos) << recall.problems[1];
    // The next sequence follows the good play 2; neither refused value counts.
    EXPECT_EQ(recall.nextSequence, 3u);
    // Reading changes nothing: the damaged value stays for a look.
    EXPECT_EQ(store.read(recall_keys::kApp, recall_keys::kSection, "Play1", {}), play1.substr(0, 100));
}

TEST(RecallStore, AnUnreadableFileIsToldAndGivesNoPlays)
{
    MemorySettingsStore store;
    PlayedTable table(JACKS_OR_BETTER);
    ASSERT_TRUE(writeRecallPlay(store, table.playOnce(0, 0)));
    // Makes the store report this text as its read error, which readRecall passes on both as its
    // one problem and as unreadable.
    store.unreadable = "permission denied";
    const StoredRecall recall = readRecall(store);
    EXPECT_TRUE(recall.plays.empty());
    ASSERT_EQ(recall.problems.size(), 1u);
    EXPECT_EQ(recall.problems[0], "permission denied");
    EXPECT_EQ(recall.unreadable, "permission denied");
}

TEST(RecallStore, AFailedWriteSaysSoAndKeepsThePlaysBefore)
{
    MemorySettingsStore store;
    PlayedTable table(JACKS_OR_BETTER);
    const RecallPlay first = table.playOnce(0, 0);
    ASSERT_TRUE(writeRecallPlay(store, first));
    // From here every write fails: writeRecallPlay returns false and the first play is still read
    // back alone.
    store.failWrites = true;
    EXPECT_FALSE(writeRecallPlay(store, table.playOnce(1, 0)));
    const StoredRecall recall = readRecall(store);
    ASSERT_EQ(recall.plays.size(), 1u);
    EXPECT_EQ(recall.plays[0], first);
}

} // namespace
