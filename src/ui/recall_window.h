#pragma once
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <map>
#include <vector>

#include "recall/recall_record.h"
#include "ui/main_window_layout.h"

class cCardManager;
class ISettingsStore;
class PictureLoader;
class QLabel;
class QPushButton;
class TablePictures;
struct GameState;

// The last plays kept for recall, one at a time, shown as the table showed
// them when each draw was done: the large hand with its HOLD tags and result
// banner, the 49 small hands with their captions in their result colours, the
// pay table and the counters, drawn by the table's own controls and pictures;
// below them the play's figures (game, time, balance before and after, win,
// the test deal) and Previous / Next (also the Left and Right keys). It reads
// the kept plays and never changes the table or them.
class RecallWindow : public QWidget {
    Q_OBJECT
public:
    // store: where the plays are kept, null when none are this session.
    // tableState: the game the table's card pictures are loaded for (a deuce
    // of another game's play is read from its own file). table: the window it
    // belongs to.
    RecallWindow(ISettingsStore* store, const GameState& tableState, const cCardManager& cards,
                 TablePictures& pictures, const PictureLoader& loader, QWidget* table);

    // Reads the kept plays afresh and shows the newest.
    void showRecall();
    int playCount() const { return int(m_plays.size()); }
    int shownIndex() const { return m_shown; } // 0 is the oldest; -1 when none is shown
    void showPlay(int index);
    void showPrevious() { showPlay(m_shown - 1); }
    void showNext() { showPlay(m_shown + 1); }

    // What it shows, for tests.
    const TableWidgets& controls() const { return m_ui; }
    QString figuresText() const;
    QString problemText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showEmptyTable();
    // The picture of a card as the play's game names it.
    QPixmap picture(const GameState& played, int16_t index, bool large);

    ISettingsStore* m_store;
    const GameState& m_tableState;
    const cCardManager& m_cards;
    TablePictures& m_pictures;
    const PictureLoader& m_loader;
    std::vector<RecallPlay> m_plays; // oldest first
    int m_shown = -1;
    // Pictures of cards whose code differs from the table's (a deuce of a
    // deuces game while the table plays a natural one, or the other way).
    std::map<QString, QPixmap> m_otherPictures;

    QWidget* m_plate = nullptr; // the table as it was
    TableWidgets m_ui;
    QLabel* m_figures = nullptr;
    QLabel* m_position = nullptr;
    QLabel* m_problem = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
};
