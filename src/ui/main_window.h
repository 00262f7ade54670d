#pragma once
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <string_view>

#include "cards/game_state.h"
#include "images/button_images.h"
#include "images/table_pictures.h"
#include "table/table_play.h"
#include "ui/main_window_layout.h"
#include "ui/table_services.h"

class AdvisorWindow;
class cCardManager;
class cCashier;
class cHandEvaluator;
class Random;
class ISettingsStore;
class ITableSound;
class InputGuard;
class RevealDriver;

// The table: lays out its controls, renders what the play decides and turns
// the player's clicks into play. The play itself (cards, bets, credits) is
// TablePlay's; this class only shows it.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(TableServices services = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up: builds the play's objects in their fixed order, reads the
    // stored balance and sound level and leaves the table waiting for a bet.
    // False when a picture is missing: the player has been told which, and
    // the program must end rather than run half-built. False too when the
    // stored settings cannot be read and the player chose to quit: then
    // nothing has been written (playerQuit()).
    bool load();
    bool playerQuit() const { return m_playerQuit; }

    // Read-only views for tests and benchmarks.
    const TablePlay& play() const { return *m_play; }
    const cCardManager& cardManager() const { return *m_cardManager; }
    const GameState& gameState() const { return m_state; }
    const QPixmap& smallCardBack() const { return m_smallCardBack; }
    int16_t soundLevel() const { return m_soundLevel; }
    int16_t speedDelay() const { return m_speedDelay; }
    const std::string& payTableFolder() const { return m_payTableFolder; }
    // True from the Deal button's draw until the last result is shown.
    bool revealing() const;
    // What the last draw decided, complete once drawFinished() is emitted.
    const DrawOutcome& lastOutcome() const { return m_outcome; }
    AdvisorWindow* advisor() const { return m_advisor; }

signals:
    // The large hand shows a new deal (the test deal included).
    void dealtHand();
    void drawFinished();
    void gameSelected();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void prompt(const QString& text);
    void tellMissingPicture(const std::exception& failure);
    bool agreeToUnreadableSettings();

    // The play (main_window_play.cpp).
    void cmdDeal_Click();
    void deal();
    void showDeal();
    void draw();
    void revealSmallHand(int h);
    void finishDraw();
    void toggleHold(int p);
    void showSmallCardBacks();
    void showLargeHand(const int16_t* cards);
    void enableHoldButtons(bool enable);
    void hideHoldTags();
    void enableGameButtons(bool enable);
    void clearResults();
    void showSmallHandResult(int k, std::string_view category);
    void showLargeHandResult(std::string_view category);
    void cmdSpeed_Click();
    void cmdMaxBet_Click();
    void cmdTest_Click();

    // The desk around the play (main_window_desk.cpp).
    void selectGame(int button);
    void showPayTable();
    void showCredits();
    void cmdCashOut_Click();
    void cmdReset_Click();
    void cboPlaySounds_Validate();
    int16_t soundListIndex() const;
    void cmdAbout_Click();

    TableServices m_services;
    std::unique_ptr<ISettingsStore> m_ownSettings;
    std::unique_ptr<Random> m_ownRandom;
    std::unique_ptr<ITableSound> m_ownSound;
    ISettingsStore* m_settings = nullptr;
    Random* m_random = nullptr;
    QString m_dataDir;

    TableWidgets m_ui;
    QPixmap m_smallCardBack;
    GameState m_state;
    std::unique_ptr<cCardManager> m_cardManager;
    ITableSound* m_soundManager = nullptr;
    std::unique_ptr<cHandEvaluator> m_evaluator;
    std::unique_ptr<cCashier> m_cashier;
    std::unique_ptr<TablePlay> m_play;
    int16_t m_soundLevel = 0;
    std::string m_payTableFolder;
    int16_t m_speedDelay = 0;

    ButtonImages m_buttonImages;
    TablePictures m_pictures;
    DrawOutcome m_outcome; // the draw being revealed
    RevealDriver* m_reveal = nullptr;
    InputGuard* m_inputGuard = nullptr;
    AdvisorWindow* m_advisor = nullptr; // made by load()
    bool m_playerQuit = false;
};
