#pragma once
#include <string>

#include "settings/settings_store.h"

// The game keeps two files: the table's settings, holding exactly the
// table's own values, and the additions beside it, holding everything the
// game keeps beyond that (the advisor's open state and statistics first).
// Older versions kept the advisor's values in the table's settings; this
// moves them, once, without losing any.
//
// The rule, value by value ([Vantoro/Advisor] Open and Statistics):
//  - a value the table's store holds and the additions store does not is
//    copied into the additions store and read back from it;
//  - a value the additions store holds already is kept, never replaced: the
//    table's copy beside it is left over from an earlier move that could not
//    take it out, and the advisor has used the additions store since, so the
//    old copy is stale and is only taken out (what an older version of the
//    game, run in between, added to it gives way too);
//  - only when every copy is in the additions store are the values taken
//    out of the table's store (the section too, once empty).
// Nothing is done while the table's store cannot be read. When the additions
// store cannot take the values, the table's store is left as it was, and the
// move is tried again at the next start: it runs at every start and has work
// only while the table's store holds any of the values.
struct MigrationResult {
    enum class Outcome {
        NothingToMove,   // the table's store holds none of the values
        Moved,           // in the additions store now, and gone from the table's
        TableUnreadable, // nothing was done
        CopyFailed,      // the additions store could not take them; the table's store is untouched
        RemoveFailed,    // in the additions store now, but the old copy is still in the table's
    };
    Outcome outcome = Outcome::NothingToMove;
    // CopyFailed, RemoveFailed: the failing store's reason.
    std::string error;
    // Whether the values the move is about are to be used from the additions
    // store from now on: not while any of them is only in the table's store
    // (so the advisor never starts statistics afresh there while the old ones
    // wait to move, which would then be stale), and not while the table's
    // store cannot be read and the additions store holds none of them yet.
    bool additionsInUse = true;
};

MigrationResult migrateAdditions(ISettingsStore& table, ISettingsStore& additions);
