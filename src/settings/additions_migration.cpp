#include "settings/additions_migration.h"

#include "settings/advisor_values.h"

#include <array>
#include <optional>
#include <string_view>

using namespace settings_keys;

namespace {

struct Address {
    std::string_view app, section, key;
};

// What the table's store held beyond the table's own values. The statistics last:
// a move that fails part-way must not leave them in the additions store,
// where the next start would keep them over those played meanwhile (the
// advisor stays on the table's store until the move is made).
constexpr std::array<Address, 2> kMoved = {{
    {kAdvisorApp, kAdvisorSection, kAdvisorOpenKey},
    {kAdvisorApp, kAdvisorSection, kAdvisorStatisticsKey},
}};

// The stored text, or none. A store answers only with a text or its default,
// so two different defaults tell a stored text from none.
std::optional<std::string> readIfStored(ISettingsStore& store, const Address& a)
{
    constexpr std::string_view kNone1 = "\x01none", kNone2 = "\x02none";
    std::string value = store.read(a.app, a.section, a.key, kNone1);
    if (value != kNone1)
        return value;
    value = store.read(a.app, a.section, a.key, kNone2);
    if (value != kNone2)
        return value; // it really is kNone1
    return std::nullopt;
}

} // namespace

MigrationResult migrateAdditions(ISettingsStore& table, ISettingsStore& additions)
{
    using Outcome = MigrationResult::Outcome;
    MigrationResult result;
    if (!table.unreadableReason().empty()) {
        result.outcome = Outcome::TableUnreadable;
        bool anyInAdditions = false;
        for (const Address& a : kMoved)
            anyInAdditions = anyInAdditions || readIfStored(additions, a).has_value();
        result.additionsInUse = anyInAdditions;
        return result;
    }

    bool anyInTable = false;
    for (const Address& a : kMoved) {
        const auto old = readIfStored(table, a);
        if (!old)
            continue;
        anyInTable = true;
        if (readIfStored(additions, a))
            continue; // the additions store's own is newer
        // Read back too: a copy counts only when the additions store gives it back.
        if (!additions.write(a.app, a.section, a.key, *old) || readIfStored(additions, a) != old) {
            result.outcome = Outcome::CopyFailed;
            result.error = additions.lastError();
            if (result.error.empty())
                result.error = "The value read back was not the value written.";
            result.additionsInUse = false;
            return result;
        }
    }
    if (!anyInTable)
        return result;

    result.outcome = Outcome::Moved;
    for (const Address& a : kMoved) {
        if (!table.remove(a.app, a.section, a.key)) {
            result.outcome = Outcome::RemoveFailed;
            result.error = table.lastError();
            return result;
        }
    }
    return result;
}
