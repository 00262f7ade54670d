/*
 * Keeps the recall as one encoded line per slot in the additions store. readRecall decodes each
 * slot and treats a play found under the wrong key as a problem. It sorts the good plays by
 * sequence and derives the next sequence from them. writeRecallPlay stores a play under the key
 * its sequence chooses.
 */
#include "recall/recall_store.h"

#include <algorithm>

std::string recallKey(int slot)
{
    return "Play" + std::to_string(slot);
}

StoredRecall readRecall(ISettingsStore& store)
{
    StoredRecall recall;
    // An unreadable store gives no plays and a nextSequence of 0, with the reason in both problems
    // and unreadable.
    if (const std::string reason = store.unreadableReason(); !reason.empty()) {
        recall.problems.push_back(reason);
        recall.unreadable = reason;
        return recall;
    }
    for (int slot = 0; slot < kRecallPlays; ++slot) {
        const std::string key = recallKey(slot);
        const std::string text = store.read(recall_keys::kApp, recall_keys::kSection, key, {});
        if (text.empty())
            continue; // no play there yet
        DecodedPlay decoded = decodeRecallPlay(text);
        // A good play under another slot's key was moved by hand: which
        // play it replaced, and when, can no longer be told.
        if (decoded.play && decoded.play->sequence % kRecallPlays != uint32_t(slot))
            decoded = {std::nullopt, "play " + std::to_string(decoded.play->sequence) + " belongs in " +
                                         recallKey(int(decoded.play->sequence % kRecallPlays))};
        if (!decoded.play) {
            recall.problems.push_back(key + ": " + decoded.error);
            continue;
        }
        recall.plays.push_back(std::move(*decoded.play));
    }
    // Slot order is not age order once sequences pass ten: plays 10 to 13 sit in Play0 to Play3,
    // while plays 4 to 9 sit in Play4 to Play9.
    std::sort(recall.plays.begin(), recall.plays.end(),
              [](const RecallPlay& a, const RecallPlay& b) { return a.sequence < b.sequence; });
    // With no good play, nextSequence stays 0.
    if (!recall.plays.empty())
        recall.nextSequence = recall.plays.back().sequence + 1;
    return recall;
}

bool writeRecallPlay(ISettingsStore& store, const RecallPlay& play)
{
    return store.write(recall_keys::kApp, recall_keys::kSection, recallKey(int(play.sequence % kRecallPlays)),
                       encodeRecallPlay(play));
}
