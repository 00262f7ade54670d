#pragma once
#include <memory>

#include "cards/game_state.h"
#include "cashier/pay_schedule.h"
#include "settings/additions_store.h"
#include "ui/table_services.h"

class cCashier;
class cHandEvaluator;
class TablePlay;

// The composition root: builds what the table window and its advisor use and
// hands it to them. Whatever the caller gave in TableServices is used as it
// is (tests give a store, a seeded generator, a recording sound manager and
// recorded boxes); everything left empty is built here, in the game's fixed
// order: settings store, additions store (moving the advisor's values out of
// the settings file once), generator, the rules (game state, evaluator,
// cashier, play) and their model, card-picture cache, sound manager, boxes.
// Must outlive the window it serves.
class TableComposition {
public:
    explicit TableComposition(TableServices given = {});
    ~TableComposition();

    TableComposition(const TableComposition&) = delete;
    TableComposition& operator=(const TableComposition&) = delete;

    // Every member filled.
    const TableServices& services() const { return m_services; }
    // The pays the table's cashier pays by, game by game; choose() on it takes
    // effect at the next hand priced.
    PaySchedule& paySchedule() { return m_pays; }

private:
    TableServices m_services;
    std::unique_ptr<ISettingsStore> m_settings;
    Additions m_additions;
    std::unique_ptr<ISettingsStore> m_memoryAdditions;
    std::unique_ptr<Random> m_random;
    GameState m_state;
    // The pays each game pays now; the written tables until a choice is made.
    PaySchedule m_pays;
    std::unique_ptr<cHandEvaluator> m_evaluator;
    std::unique_ptr<cCashier> m_cashier;
    std::unique_ptr<TablePlay> m_play;
    std::unique_ptr<TableModel> m_model;
    std::unique_ptr<cCardManager> m_cards;
    std::unique_ptr<ITableSound> m_sound;
};
