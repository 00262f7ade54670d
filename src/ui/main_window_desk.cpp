// The desk around the play: game selection and the pay table, Cash Out, the
// balance reset, the sound level and the About box.
#include <QComboBox>
#include <QLabel>
#include <algorithm>

#include "art/pay_rows.h"
#include "art/pay_table_picture.h"
#include "cashier/pay_schedule.h"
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
    m_model.selectGame(gameButtons()[button].gameId);
}

// The model has changed the game: its pay table, and its deuces' pictures.
void MainWindow::showGame()
{
    showPayTable();
    try {
        m_cards.reloadDeuces(m_model.gameState().deck);
    } catch (const MissingPicture& missing) {
        tellMissingPicture(missing);
    }
}

std::string_view MainWindow::payTableFolder() const
{
    const GameInfo* game = findGame(m_model.gameState().currentGame);
    return game ? game->payTableFolder : std::string_view();
}

void MainWindow::showPayTable()
{
    showCredits();
    drawPayTable();
}

// The written table shows the build's file. Pays the player chose have no
// file: they are drawn here by the same painter, at the window's ratio so
// they stay as sharp as the file would be at any zoom.
void MainWindow::drawPayTable()
{
    const int32_t gameId = m_model.gameState().currentGame;
    const GameInfo* game = findGame(gameId);
    if (!game || !m_services.pays || m_services.pays->isWritten(gameId)) {
        m_ui.picPayTable->setPicture(m_pictures.payTable(payTableFolder()));
        return;
    }
    // As the loader does, a ratio below 1 takes the 1x picture.
    const double ratio = std::max(1.0, m_pictureRatio);
    const QString name = QString::fromUtf8(game->name.data(), qsizetype(game->name.size()));
    QPixmap drawn = QPixmap::fromImage(payTablePicture(name, payPictureRows(gameId, m_services.pays->pays(gameId)), ratio));
    drawn.setDevicePixelRatio(ratio);
    m_ui.picPayTable->setPicture(drawn);
}

void MainWindow::showCredits()
{
    m_ui.lblCredits->setText(QString::number(m_model.credits()));
}

void MainWindow::cmdCashOut_Click()
{
    m_sound.pumpTheJam("quitting"); // plays to its end
    // A balance that cannot be stored must not be lost: the table stays open.
    const auto refuse = [this](const char* what) {
        prompt(QStringLiteral("Your %1 could not be saved, so the table stays open.\n\n%2")
                   .arg(QLatin1String(what), QString::fromStdString(m_settings.lastError())));
    };
    if (!writeBalance(m_settings, m_model.credits())) {
        refuse("balance");
        return;
    }
    if (!writeSoundLevel(m_settings, m_soundLevel)) {
        refuse("sound level");
        return;
    }
    close();
}

void MainWindow::cmdReset_Click()
{
    try {
        if (m_services.resetBalanceDialog(m_settings, this)) {
            const StoredValue<int32_t> balance = readBalanceAfterReset(m_settings);
            m_model.setCredits(balance.value);
            m_sound.pumpTheJam("reset creds");
        }
        showCredits();
    } catch (const std::exception&) {
        m_model.setCredits(kFallbackBalance);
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
    m_sound.setPlayStatus(m_soundLevel > 0);
}

void MainWindow::cmdAbout_Click()
{
    m_sound.pumpTheJam("about");
    m_services.aboutBox(this);
}
