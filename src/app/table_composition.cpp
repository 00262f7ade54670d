#include "app/table_composition.h"

#include "cards/random.h"
#include "cards/games.h"
#include "cashier/cashier.h"
#include "cashier/pay_variants.h"
#include "entropy/strong_random.h"
#include "eval/hand_evaluator.h"
#include "images/card_manager.h"
#include "images/picture_loader.h"
#include "model/table_model.h"
#include "settings/ini_settings_store.h"
#include "settings/pay_table_values.h"
#include "settings/settings_store.h"
#include "table/table_play.h"
#include "ui/about_box.h"
#include "ui/data_paths.h"
#include "ui/message_box.h"
#include "ui/reset_balance_dialog.h"
#include "ui/table_sound.h"

TableComposition::TableComposition(TableServices given) : m_services(std::move(given))
{
    TableServices& s = m_services;
    if (s.dataDir.isEmpty())
        s.dataDir = dataDirectory();
    if (!s.settings) {
        m_settings = std::make_unique<IniSettingsStore>(defaultSettingsPath());
        s.settings = m_settings.get();
    }
    if (!s.additions) {
        // A settings file has its additions file beside it; a store without a
        // file (tests, the self-test) keeps its additions in memory. Either way
        // the advisor's values leave the table's store.
        if (auto* file = dynamic_cast<IniSettingsStore*>(s.settings)) {
            m_additions = openAdditions(file->path(), *file);
            s.additions = m_additions.advisorStore;
            s.additionsNote = QString::fromStdString(m_additions.note);
        } else {
            m_memoryAdditions = std::make_unique<MemorySettingsStore>();
            const MigrationResult moved = migrateAdditions(*s.settings, *m_memoryAdditions);
            s.additions = moved.additionsInUse ? m_memoryAdditions.get() : s.settings;
        }
    }
    // The recall and the pay-table choices never go into the table's store:
    // the additions store opened here takes them even while the advisor's
    // values still wait in the table's store.
    ISettingsStore* own = s.ownAdditions();
    if (m_additions.store)
        own = m_additions.store.get();
    else if (m_memoryAdditions)
        own = m_memoryAdditions.get();
    if (!s.recall)
        s.recall = own;
    if (!s.payChoices)
        s.payChoices = own ? own : s.additions;
    if (!s.random) {
        m_random = std::make_unique<Random>(strongRandom());
        s.random = m_random.get();
    }
    if (!s.model) {
        m_evaluator = std::make_unique<cHandEvaluator>(m_state);
        // The pay tables the player chose earlier, from the additions file;
        // a stored table the game cannot take is left there, unused, and the
        // game pays as written.
        for (const GameInfo& game : allGames()) {
            const std::string stored = readPayTableChoice(*s.payChoices, game.id);
            if (stored.empty())
                continue;
            const ParsedPays parsed = parsePays(game.id, stored);
            if (parsed.problem.empty())
                m_pays.choose(game.id, parsed.pays);
        }
        s.pays = &m_pays;
        m_cashier = std::make_unique<cCashier>(m_state, &m_pays);
        m_play = std::make_unique<TablePlay>(m_state, *s.random, *m_evaluator, *m_cashier);
        m_model = std::make_unique<TableModel>(m_state, *m_evaluator, *m_play);
        s.model = m_model.get();
    }
    if (!s.cards) {
        m_cards = std::make_unique<cCardManager>(PictureLoader(s.dataDir));
        s.cards = m_cards.get();
    }
    if (!s.sound) {
        // Draws the start of each sound rotation from the generator, before
        // any deal does, as it always has.
        m_sound = makeTableSound(*s.random, *s.settings, s.dataDir);
        s.sound = m_sound.get();
    }
    if (!s.prompt)
        s.prompt = [](QWidget* parent, const QString& text) { showTableMessage(parent, text); };
    if (!s.askStartAfresh)
        s.askStartAfresh = askStartAfreshBox;
    if (!s.warnMistake)
        s.warnMistake = askDrawAnywayBox;
    if (!s.resetBalanceDialog)
        s.resetBalanceDialog = [prompt = s.prompt](ISettingsStore& settings, QWidget* parent) {
            frmResetBalance dialog(settings, parent);
            dialog.prompt = [prompt, parent](const QString& text) { prompt(parent, text); };
            dialog.exec();
            return dialog.m_reallyReset;
        };
    if (!s.aboutBox)
        s.aboutBox = [dataDir = s.dataDir](QWidget* parent) {
            frmAbout about(dataDir, parent);
            about.exec();
        };
}

TableComposition::~TableComposition() = default;
