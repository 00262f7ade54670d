#pragma once
#include <QString>
#include <functional>

class cCardManager;
class ISettingsStore;
class ITableSound;
class PaySchedule;
class Random;
class TableModel;
class QWidget;

// What the table takes from outside. The composition root
// (app/table_composition.h) fills every member the caller left empty: the
// per-user settings file, a generator seeded by the system, the SDL sound
// manager, the play and its model over that generator, the card-picture
// cache, real modal boxes and the data folder found beside the program.
// Tests fill in what they want to control and let the root do the rest.
// Objects given here are not owned and must outlive the window.
struct TableServices {
    ISettingsStore* settings = nullptr; // the table's own values, exactly what the table itself stores
    // Everything the game keeps beyond those (the advisor's open state and
    // statistics): the additions file beside the settings file, never the
    // table's store (see settings/additions_store.h).
    ISettingsStore* additions = nullptr;
    // The additions' own store: `additions` once it is not the table's store,
    // null while the two are one (the advisor's values could not be moved out
    // yet). Values that must never land in the table's store and can do
    // without being kept (the zoom) go here or nowhere; the root also gives
    // it to the recall and the pay-table choices when it opened no additions
    // store of its own.
    ISettingsStore* ownAdditions() const { return additions != settings ? additions : nullptr; }
    // Where the last plays are kept for recall: the additions file's store,
    // even while the advisor's values still wait in the table's store; empty
    // keeps no plays. Never the table's own store.
    ISettingsStore* recall = nullptr;
    // Said to the player once the table is up, when the additions could not
    // be moved out of the table's store at start-up; empty otherwise.
    QString additionsNote;
    Random* random = nullptr; // what the root builds the play and the sounds on
    ITableSound* sound = nullptr;
    TableModel* model = nullptr;
    cCardManager* cards = nullptr;
    // The pays the model's cashier pays by; the pay-table dialog (F3) sets
    // them and keeps the choice in payChoices: the additions file's own store
    // (or its stand-in in memory), never the table's. None: F3 does nothing.
    PaySchedule* pays = nullptr;
    ISettingsStore* payChoices = nullptr;
    // Shows a message to the player (the table's title, OK only).
    std::function<void(QWidget* parent, const QString& text)> prompt;
    // Asks whether to start afresh when the stored settings cannot be read
    // (two buttons); true starts with 1000 credits, false quits.
    std::function<bool(QWidget* parent, const QString& text)> askStartAfresh;
    // Warns before a costly draw (the advisor's option, two buttons): true
    // for "Draw anyway", false for "Change hold".
    std::function<bool(QWidget* parent, const QString& text)> warnMistake;
    // Runs the balance-reset dialog modally; answers its m_reallyReset.
    std::function<bool(ISettingsStore& settings, QWidget* parent)> resetBalanceDialog;
    // Shows the About box modally.
    std::function<void(QWidget* parent)> aboutBox;
    QString dataDir;
    // The zoom asked for on the command line (view_values.h), for this run
    // only; 0 for the one the player chose last (the additions file).
    int zoom = 0;
};
