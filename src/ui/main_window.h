#pragma once
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string_view>
#include <vector>

#include "images/button_images.h"
#include "images/table_pictures.h"
#include "model/table_model.h"
#include "ui/main_window_layout.h"
#include "ui/table_services.h"

class AdvisorWindow;
class cCardManager;
class ISettingsStore;
class ITableSound;
class InputGuard;
class QScreen;
class RecallRecorder;
class RecallWindow;
class TableKeys;

// The table: lays out its controls, renders what the model tells and turns
// the player's clicks into calls on the model. The play itself (cards, bets,
// credits, phase) is the model's; the services are built by the composition
// root (app/table_composition.h) and only used here.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Every member of services must be filled.
    explicit MainWindow(const TableServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up: prepares the play and its pictures in their fixed order,
    // reads the stored balance and sound level and leaves the table waiting
    // for a bet. False when a picture is missing: the player has been told
    // which, and the program must end rather than run half-built. False too
    // when the stored settings cannot be read and the player chose to quit:
    // then nothing has been written (playerQuit()).
    bool load();
    bool playerQuit() const { return m_playerQuit; }
    // The card pictures decode while the window shows itself; once it is
    // painted they are made (finishLoading()). A card file that turns out
    // not to decode is told then, as a missing picture is, and the window
    // closes: the program must end as it would have at load().
    bool startFailed() const { return m_startFailed; }
    bool stillLoading() const { return m_cardsFinishing; }

    // The truth about the play, for the advisor, the keys and tests.
    const TableModel& model() const { return m_model; }
    // What the table shows, for tests and benchmarks.
    const cCardManager& cardManager() const { return m_cards; }
    const QPixmap& smallCardBack() const { return m_pictures.smallCardBack(); }
    int16_t soundLevel() const { return m_soundLevel; }
    int16_t speedDelay() const { return m_model.speedDelay(); }
    std::string_view payTableFolder() const;
    AdvisorWindow* advisor() const { return m_advisor; }
    // The last plays kept for recall (made by load()), and their window, made
    // the first time F3 or the advisor's Recall button asks for it.
    RecallRecorder* recallRecorder() const { return m_recallRecorder; }
    RecallWindow* recallWindow() const { return m_recall; }
    void showRecall();

    // The zoom in effect in percent, one of view_zoom::kSteps
    // (main_window_view.cpp): the largest step not above the player's choice
    // that fits the screen the window is on.
    int zoom() const { return m_zoom; }
    // The zoom the player chose (or the stored one, or the command line's);
    // a move to a screen without room for it leaves it as it is, and a move
    // to one with room brings it back.
    int chosenZoom() const { return m_chosenZoom; }
    // Zooms the table at once, keeping everything on it and the window on
    // its screen, and makes percent the player's choice. Refused, with a note
    // to the player, when the window would not fit that screen's available
    // space; false then, and nothing changes. store keeps the zoom in the
    // additions file for the next start.
    bool setZoom(int percent, bool store = true);
    // Device pixels per written pixel the pictures are read for: the
    // screen's ratio times the zoom.
    double pictureRatio() const { return m_pictureRatio; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void connectModel();
    void prompt(const QString& text);
    // F3: the pay-table dialog for the selected game (main_window_pays.cpp).
    void choosePayTable();
    void tellMissingPicture(const std::exception& failure);
    void finishLoading();
    bool agreeToUnreadableSettings();
    // The one place that says which controls take input in a phase.
    void applyPhase(TablePhase phase);

    // The play (main_window_play.cpp).
    void cmdDeal_Click();
    void placeBet(bool testDeal);
    void showDeal();
    void showHold(int p, bool held);
    void showDraw(const DrawOutcome& outcome);
    void revealSmallHand(int h, const SmallHandResult& result);
    void finishDraw(const DrawOutcome& outcome);
    void tellCreditsNotAdded(const DrawOutcome& outcome);
    void toggleHold(int p);
    void showSmallCardBacks();
    void showLargeHand(const int16_t* cards);
    void clearResults();
    void showSmallHandResult(int k, std::string_view category);
    void showLargeHandResult(std::string_view category);
    void cmdSpeed_Click();
    void cmdMaxBet_Click();
    void cmdTest_Click();

    // The desk around the play (main_window_desk.cpp).
    void selectGame(int button);
    void showGame();
    void showPayTable();
    void drawPayTable(); // the picture alone, at the ratio in use
    void showCredits();
    void cmdCashOut_Click();
    void cmdReset_Click();
    void cboPlaySounds_Validate();
    int16_t soundListIndex() const;
    void cmdAbout_Click();

    // The view (main_window_view.cpp).
    void startZoom();
    void zoomBy(int step);
    bool fitsScreen(int percent) const;
    int fittingZoom(int chosen) const;
    void applyZoom(int percent);
    QString zoomRefusal(int percent) const;
    void followScreen();
    void watchScreen();
    void usePictureRatio(double ratio);
    std::vector<QPixmap> shownPictures() const;
    void keepOnScreen(const QScreen* screen);
    ISettingsStore* zoomStore() const;

    TableServices m_services;
    ISettingsStore& m_settings;
    ITableSound& m_sound;
    TableModel& m_model;
    cCardManager& m_cards;

    TableWidgets m_ui;
    PictureLoader m_loader; // over the data folder the card cache reads from too
    TablePictures m_pictures;
    ButtonImages m_buttonImages;
    int16_t m_soundLevel = 0;
    InputGuard* m_inputGuard = nullptr;
    TableKeys* m_keys = nullptr;
    AdvisorWindow* m_advisor = nullptr; // made by load()
    RecallRecorder* m_recallRecorder = nullptr;
    RecallWindow* m_recall = nullptr;
    bool m_playerQuit = false;
    bool m_startFailed = false;
    bool m_cardsFinishing = false; // started by load(), finished after the first paint
    int m_zoom = 100;
    int m_chosenZoom = 100;
    double m_pictureRatio = 1.0;
    QString m_zoomNote; // a zoom refused at start-up, told once the table is up
    QPointer<QScreen> m_watchedScreen; // whose room the zoom follows
    QMetaObject::Connection m_screenRoomWatch;
};
