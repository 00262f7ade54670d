#include "ui/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "cards/random.h"
#include "cashier/cashier.h"
#include "entropy/strong_random.h"
#include "eval/hand_evaluator.h"
#include "images/card_manager.h"
#include "images/picture_loader.h"
#include "settings/ini_settings_store.h"
#include "settings/stored_values.h"
#include "ui/about_box.h"
#include "ui/advisor_window.h"
#include "ui/data_paths.h"
#include "ui/input_guard.h"
#include "ui/picture_box.h"
#include "ui/reset_balance_dialog.h"
#include "ui/reveal_driver.h"
#include "ui/small_hand_frame.h"
#include "ui/table_keys.h"
#include "ui/table_look.h"
#include "ui/table_sound.h"

MainWindow::MainWindow(TableServices services, QWidget* parent)
    : QWidget(parent), m_services(std::move(services)),
      m_dataDir(m_services.dataDir.isEmpty() ? dataDirectory() : m_services.dataDir), m_pictures(m_dataDir)
{
    if (m_services.settings) {
        m_settings = m_services.settings;
    } else {
        m_ownSettings = std::make_unique<IniSettingsStore>(defaultSettingsPath());
        m_settings = m_ownSettings.get();
    }
    if (m_services.random) {
        m_random = m_services.random;
    } else {
        m_ownRandom = std::make_unique<Random>(strongRandom());
        m_random = m_ownRandom.get();
    }
    if (!m_services.prompt)
        m_services.prompt = showTableMessage;
    if (!m_services.askStartAfresh)
        m_services.askStartAfresh = askStartAfreshBox;
    if (!m_services.resetBalanceDialog)
        m_services.resetBalanceDialog = [this](ISettingsStore& settings, QWidget* parent) {
            frmResetBalance dialog(settings, parent);
            dialog.prompt = [this](const QString& text) { prompt(text); };
            dialog.exec();
            return dialog.m_reallyReset;
        };
    if (!m_services.aboutBox)
        m_services.aboutBox = [this](QWidget* parent) {
            frmAbout about(m_dataDir, parent);
            about.exec();
        };

    m_ui = buildTableLayout(this);
    m_reveal = new RevealDriver(this);
    m_inputGuard = new InputGuard(this);
    m_evaluator = std::make_unique<cHandEvaluator>(m_state);
    m_cashier = std::make_unique<cCashier>(m_state);
    m_play = std::make_unique<TablePlay>(m_state, *m_random, *m_evaluator, *m_cashier);
    m_cardManager = std::make_unique<cCardManager>(m_dataDir);
    connectControls();
    // 1 to 5, Enter, Space and F2 (table_keys.h); the window owns it.
    new TableKeys(this, m_ui,
                  {[this](int p) { toggleHold(p); },
                   [this] {
                       if (m_advisor)
                           m_advisor->toggle();
                   },
                   [this] { return revealing(); }});
}

MainWindow::~MainWindow()
{
    delete m_advisor; // it watches the table, so it goes first
    m_reveal->stop();
    if (m_soundManager)
        m_soundManager->shutDown();
}

void MainWindow::connectControls()
{
    connect(m_ui.cmdDeal, &QPushButton::clicked, this, &MainWindow::cmdDeal_Click);
    connect(m_ui.cmdMaxBet, &QPushButton::clicked, this, &MainWindow::cmdMaxBet_Click);
    connect(m_ui.cmdTest, &QPushButton::clicked, this, &MainWindow::cmdTest_Click);
    connect(m_ui.cmdSpeed, &QPushButton::clicked, this, &MainWindow::cmdSpeed_Click);
    connect(m_ui.cmdCashOut, &QPushButton::clicked, this, &MainWindow::cmdCashOut_Click);
    connect(m_ui.cmdReset, &QPushButton::clicked, this, &MainWindow::cmdReset_Click);
    connect(m_ui.cmdAbout, &QPushButton::clicked, this, &MainWindow::cmdAbout_Click);
    for (int p = 0; p < 5; ++p) {
        connect(m_ui.hand1[p], &PictureBox::clicked, this, [this, p] { toggleHold(p); });
        connect(m_ui.cmdHold[p], &PictureBox::clicked, this, [this, p] { toggleHold(p); });
        connect(m_ui.cmdHold[p], &PictureBox::pressed, this, [this, p] {
            m_ui.cmdHold[p]->setPicture(m_buttonImages.holdDown);
            m_ui.cmdHold[p]->repaint();
        });
        connect(m_ui.cmdHold[p], &PictureBox::released, this, [this, p] {
            m_ui.cmdHold[p]->setPicture(m_buttonImages.holdUp);
            m_ui.cmdHold[p]->repaint();
        });
    }
    for (int i = 0; i < kGameButtons; ++i) {
        PictureBox* game = m_ui.gameButtons[i];
        connect(game, &PictureBox::clicked, this, [this, i] { selectGame(i); });
        connect(game, &PictureBox::pressed, this, [this, game, i] {
            game->setPicture(m_buttonImages.gameDown[i]);
            game->repaint();
        });
        connect(game, &PictureBox::released, this, [this, game, i] {
            game->setPicture(m_buttonImages.gameUp[i]);
            game->repaint();
        });
    }
    // The sound level takes effect when the focus leaves the list.
    m_ui.cboPlaySounds->installEventFilter(this);
}

void MainWindow::prompt(const QString& text)
{
    m_services.prompt(this, text);
}

void MainWindow::tellMissingPicture(const std::exception& failure)
{
    const auto* missing = dynamic_cast<const MissingPicture*>(&failure);
    const QString file = missing ? missing->path() : QString::fromLocal8Bit(failure.what());
    prompt(QStringLiteral("A picture the table needs could not be loaded:\n\n%1\n\n"
                          "Please reinstall the game.")
               .arg(file));
}

// Settings that exist but cannot be read must not be replaced behind the
// player's back: asked before anything (the sound counters included) is
// written. True to play on afresh.
bool MainWindow::agreeToUnreadableSettings()
{
    const std::string reason = m_settings->unreadableReason();
    if (reason.empty())
        return true;
    const QString text =
        QStringLiteral("Your saved balance and settings cannot be read:\n\n%1\n\n"
                       "You can start with %2 credits; saving later replaces what could not be read. "
                       "Or quit now and leave the file as it is.")
            .arg(QString::fromStdString(reason))
            .arg(kFallbackBalance);
    if (!m_services.askStartAfresh(this, text)) {
        m_playerQuit = true;
        return false;
    }
    m_settings->allowReplacingUnreadable();
    return true;
}

bool MainWindow::load()
{
    if (!agreeToUnreadableSettings())
        return false;
    try {
        // The pictures the window is designed with.
        m_pictures.loadDesign();
        setWindowIcon(m_pictures.icon());
        for (int p = 0; p < 5; ++p) {
            m_ui.hand1[p]->setPicture(m_pictures.cardBack());
            m_ui.picHold[p]->setPicture(m_pictures.holdTag());
        }

        for (SmallHandFrame* frame : m_ui.frmSmallHand) {
            frame->setCaption(QString());
            for (int n = 0; n < 5; ++n)
                frame->card(n)->setBackground(Qt::white);
        }

        if (m_services.sound) {
            m_soundManager = m_services.sound;
        } else {
            m_ownSound = makeTableSound(*m_random, *m_settings, m_dataDir);
            m_soundManager = m_ownSound.get();
        }

        m_evaluator->HE_Initialize();

        m_buttonImages = loadButtonImages(m_dataDir);
        for (int i = 0; i < kGameButtons; ++i)
            m_ui.gameButtons[i]->setPicture(m_buttonImages.gameUp[i]);
        for (PictureBox* hold : m_ui.cmdHold)
            hold->setPicture(m_buttonImages.holdUp);

        // The deck was built with the game state; the play starts with every
        // position to be replaced.
        m_smallCardBack = loadPicture(m_dataDir, QStringLiteral("Cards/small cards/small-card-backs.gif"));
        m_play->resetHands();
        showSmallCardBacks();

        m_cardManager->init(m_state.deck);
        // Pay tables and result banners are decoded now too, so no play or
        // game change has to read them.
        m_pictures.loadPayTables();
        m_pictures.loadBanners();
    } catch (const MissingPicture& missing) {
        tellMissingPicture(missing);
        return false;
    }

    m_state.selectGame(JACKS_OR_BETTER);
    m_payTableFolder = std::string(findGame(JACKS_OR_BETTER)->payTableFolder);

    // A stored balance that is no number must not cost the player the rest
    // of the start-up: it gives 1000 credits, and the player is told.
    const StoredValue<int32_t> balance = readBalance(*m_settings);
    m_play->setCredits(balance.value);

    showPayTable();
    enableHoldButtons(false);
    hideHoldTags();
    m_ui.hand1Results->hide();
    m_ui.cmdDeal->setEnabled(false);

    m_ui.cboPlaySounds->addItems({QStringLiteral("0 - Mute"), QStringLiteral("1 - Little"),
                                  QStringLiteral("2 - A Bit"), QStringLiteral("3 - Some"),
                                  QStringLiteral("4 - More"), QStringLiteral("5 - Always!")});
    // Likewise a stored level that is no level: level 1, the balance kept.
    const StoredValue<int16_t> level = readSoundLevel(*m_settings);
    m_ui.cboPlaySounds->setCurrentIndex(level.value);
    m_soundLevel = soundListIndex();
    m_soundManager->setPlayStatus(m_soundLevel > 0);
    m_soundManager->pumpTheJam("startup");

    cmdSpeed_Click();
    cmdSpeed_Click();

    if (balance.fellBack)
        prompt(QStringLiteral("The stored balance \"%1\" is not a number, so you start with %2 credits.")
                   .arg(QString::fromStdString(balance.storedText))
                   .arg(balance.value));
    if (level.fellBack)
        prompt(QStringLiteral("The stored sound level \"%1\" is not one of the levels, so it is set to "
                              "\"%2\".")
                   .arg(QString::fromStdString(level.storedText), m_ui.cboPlaySounds->currentText()));
    m_advisor = new AdvisorWindow(*this, *m_settings);
    m_advisor->restore();
    return true;
}

bool MainWindow::revealing() const
{
    return m_reveal->running();
}

void MainWindow::paintEvent(QPaintEvent*)
{
    // The felt, unscaled at the origin; its last row shows the window colour.
    QPainter painter(this);
    painter.fillRect(rect(), table_look::kFelt);
    painter.drawPixmap(0, 0, m_pictures.background());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Shut-down stores nothing; it only stops the sound worker.
    m_reveal->stop();
    m_inputGuard->release();
    if (m_soundManager)
        m_soundManager->shutDown();
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui.cboPlaySounds && event->type() == QEvent::FocusOut) {
        // Only a move to another control of this window validates: not the
        // list's own drop-down, nor a switch to another window.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            cboPlaySounds_Validate();
    }
    return QWidget::eventFilter(watched, event);
}
