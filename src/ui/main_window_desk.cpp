// The desk around the play: game selection and the pay table, Cash Out, the
// balance reset, the sound level and the About box.
#include <QComboBox>
#include <QLabel>

#include "images/card_manager.h"
#include "images/picture_loader.h"
#include "settings/numeric_text.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "settings/stored_values.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/table_sound.h"

void MainWindow::selectGame(int button)
{
    const GameInfo* game = findGame(gameButtons()[button].gameId);
    // Sets the id and the deck range and turns the deuces wild or natural.
    m_state.selectGame(game->id);
    m_payTableFolder = std::string(game->payTableFolder);
    showPayTable();
    try {
        m_cardManager->reloadDeuces(m_state.deck);
    } catch (const MissingPicture& missing) {
        tellMissingPicture(missing);
    }
    emit gameSelected();
}

void MainWindow::showPayTable()
{
    showCredits();
    m_ui.picPayTable->setPicture(m_pictures.payTable(m_payTableFolder));
}

void MainWindow::showCredits()
{
    m_ui.lblCredits->setText(QString::number(m_play->credits()));
}

void MainWindow::cmdCashOut_Click()
{
    m_soundManager->pumpTheJam("quitting"); // plays to its end
    // A balance that cannot be stored must not be lost: the table stays open.
    const auto refuse = [this](const char* what) {
        prompt(QStringLiteral("Your %1 could not be saved, so the table stays open.\n\n%2")
                   .arg(QLatin1String(what), QString::fromStdString(m_settings->lastError())));
    };
    if (!writeBalance(*m_settings, m_play->credits())) {
        refuse("balance");
        return;
    }
    if (!writeSoundLevel(*m_settings, m_soundLevel)) {
        refuse("sound level");
        return;
    }
    close();
}

void MainWindow::cmdReset_Click()
{
    try {
        if (m_services.resetBalanceDialog(*m_settings, this)) {
            const StoredValue<int32_t> balance = readBalanceAfterReset(*m_settings);
            m_play->setCredits(balance.value);
            m_soundManager->pumpTheJam("reset creds");
        }
        showCredits();
    } catch (const std::exception&) {
        m_play->setCredits(kFallbackBalance);
        showCredits();
    }
}

int16_t MainWindow::soundListIndex() const
{
    // The list's index follows its text: an entry's exact text is that entry,
    // anything else is no entry at all.
    return int16_t(m_ui.cboPlaySounds->findText(m_ui.cboPlaySounds->currentText(),
                                                Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void MainWindow::cboPlaySounds_Validate()
{
    m_soundLevel = soundListIndex();
    m_soundManager->setPlayStatus(m_soundLevel > 0);
}

void MainWindow::cmdAbout_Click()
{
    m_soundManager->pumpTheJam("about");
    m_services.aboutBox(this);
}
