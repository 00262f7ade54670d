// The pay-table choice (F6): the dialog, the schedule the cashier pays by,
// and the choice kept in the additions file.
#include <string>

#include "cashier/pay_schedule.h"
#include "cashier/pay_variants.h"
#include "settings/pay_table_values.h"
#include "ui/advisor_window.h"
#include "ui/main_window.h"
#include "ui/pay_table_dialog.h"

void MainWindow::choosePayTable()
{
    if (!m_services.pays || !m_services.payChoices || m_model.phase() != TablePhase::WaitingForBet)
        return;
    PaySchedule& schedule = *m_services.pays;
    const int32_t gameId = m_model.gameState().currentGame;
    const std::span<const int32_t> now = schedule.pays(gameId);
    PayTableDialog dialog(gameId, std::vector<int32_t>(now.begin(), now.end()), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::vector<int32_t> chosen = dialog.pays();
    // The spin boxes keep every pay in range, so the schedule takes them.
    schedule.choose(gameId, chosen);
    drawPayTable();
    if (m_advisor)
        m_advisor->paysChanged();

    const std::string text = payText(chosen);
    ISettingsStore& store = *m_services.payChoices;
    const bool kept = schedule.isWritten(gameId) ? removePayTableChoice(store, gameId)
                                                 : writePayTableChoice(store, gameId, text);
    if (!kept)
        prompt(QStringLiteral("The pay table is in play now, but it could not be kept for the next start:\n%1")
                   .arg(QString::fromStdString(store.lastError())));
}
