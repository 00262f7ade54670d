#pragma once
#include <QObject>
#include <QPointer>
#include <functional>

#include "model/table_model.h"
#include "ui/main_window_layout.h"

// The table's keys, as players of the game expect them, in the table and in
// any window it watches besides (the advisor):
//   1 to 5          hold or release that card (as a click on it does);
//   Enter or Space  Max Bet while the table waits for a bet, Deal (the draw)
//                   once the cards are dealt (as a click on that button does);
//   F2              opens or closes the advisor;
//   Ctrl+Plus (or Ctrl+=), Ctrl+Minus, Ctrl+0
//                   zoom in, out, back to 100 % (the window decides when).
//   F3              shows the last plays again (the recall), in any phase.
//   F6              the pay-table dialog, while the table waits for a bet (F4
//                   stays the sound-level list's own).
// Digits, Enter and Space go to the sound-level field instead while it has the
// focus. A push button the player moved the focus to with Tab keeps its Space
// (that is how the Test button, out of the mouse's reach, is pressed); a
// button that merely holds the focus after a click, or got it because the
// button that had it was disabled, does not, or Space after a draw would
// press whatever button the focus fell to. Keys held down do not
// repeat a play. Which step comes next is the model's phase, not the
// buttons' look. While a draw is revealed the window's input guard swallows
// every key before it gets here; the phase stops them too.
class TableKeys : public QObject {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(int position)> hold;
        std::function<void()> toggleAdvisor;
        std::function<TablePhase()> phase;
        std::function<void(int step)> zoom; // +1 in, -1 out, 0 back to 100 %
        std::function<void()> showRecall;
        std::function<void()> choosePays;
    };

    // Watches the window and every control in it, and gives the play buttons
    // and the hold buttons tooltips that name their keys.
    TableKeys(QWidget* table, const TableWidgets& ui, Actions actions);
    // The same keys in another window and its controls; Escape and any other
    // key stay that window's own.
    void watch(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inSoundField() const;
    void play();

    QWidget* m_table;
    TableWidgets m_ui;
    Actions m_actions;
    QPointer<QWidget> m_focused;  // the control that has (or last had) the focus
    QPointer<QWidget> m_tabbedTo; // the control that Tab gave the focus to, if it still has it
};
