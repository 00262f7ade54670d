#include "ui/main_window.h"

#include <cmath>

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <stdexcept>

#include "images/card_manager.h"
#include "images/picture_loader.h"
#include "settings/ini_settings_store.h"
#include "settings/settings_store.h"
#include "settings/stored_values.h"
#include "ui/advisor_window.h"
#include "ui/input_guard.h"
#include "ui/picture_box.h"
#include "ui/recall_recorder.h"
#include "ui/recall_window.h"
#include "ui/small_hand_frame.h"
#include "ui/table_keys.h"
#include "ui/table_look.h"
#include "ui/table_scale.h"
#include "ui/table_sound.h"

namespace {
// A window half-given its services would fail at its first play; it fails
// here instead, saying what is missing.
const TableServices& complete(const TableServices& services)
{
    if (!services.settings || !services.additions || !services.sound || !services.model || !services.cards || !services.prompt ||
        !services.askStartAfresh || !services.resetBalanceDialog || !services.aboutBox)
        throw std::invalid_argument("MainWindow: the composition root left a service empty");
    return services;
}
} // namespace

MainWindow::MainWindow(const TableServices& services, QWidget* parent)
    : QWidget(parent), m_services(complete(services)), m_settings(*m_services.settings),
      m_sound(*m_services.sound), m_model(*m_services.model), m_cards(*m_services.cards),
      m_loader(m_services.dataDir), m_pictures(m_loader)
{
    m_ui = buildTableLayout(this);
    // paintEvent() covers the whole window (felt and window colour), so the
    // palette's fill under it would only be painted over.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_inputGuard = new InputGuard(this);
    connectControls();
    connectModel();
    // 1 to 5, Enter, Space and F2 (table_keys.h), in this window and in the
    // advisor's; they ask the model what the next step is.
    m_keys = new TableKeys(this, m_ui,
                           {[this](int p) { toggleHold(p); },
                            [this] {
                                if (m_advisor)
                                    m_advisor->toggle();
                            },
                            [this] { return m_model.phase(); },
                            [this](int step) { zoomBy(step); },
                            [this] { showRecall(); },
                            [this] { choosePayTable(); }});
}

MainWindow::~MainWindow()
{
    delete m_advisor; // it watches the table, so it goes first
    m_model.stopReveal();
    m_sound.shutDown();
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
        // A quick double-click on a card is one click to the player.
        m_ui.hand1[p]->setDoubleClickIsOneClick(true);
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

void MainWindow::connectModel()
{
    connect(&m_model, &TableModel::phaseChanged, this, [this](TablePhase phase) {
        applyPhase(phase);
        // Only a finished draw brings the table back to waiting for a bet.
        if (phase == TablePhase::WaitingForBet)
            tellCreditsNotAdded(m_model.lastOutcome());
    });
    connect(&m_model, &TableModel::balanceChanged, this, &MainWindow::showCredits);
    connect(&m_model, &TableModel::dealt, this, &MainWindow::showDeal);
    connect(&m_model, &TableModel::holdChanged, this, &MainWindow::showHold);
    connect(&m_model, &TableModel::drawDecided, this, &MainWindow::showDraw);
    connect(&m_model, &TableModel::handRevealed, this, &MainWindow::revealSmallHand);
    connect(&m_model, &TableModel::drawFinished, this, &MainWindow::finishDraw);
    connect(&m_model, &TableModel::gameChanged, this, &MainWindow::showGame);
}

void MainWindow::applyPhase(TablePhase phase)
{
    // A draw being revealed keeps the look of the dealt table; the input
    // guard, not the controls, keeps the player's hands off it.
    const bool waiting = phase == TablePhase::WaitingForBet;
    m_ui.cmdDeal->setEnabled(!waiting);
    m_ui.cmdMaxBet->setEnabled(waiting);
    m_ui.cmdBetOne->setEnabled(waiting);
    m_ui.cmdCashOut->setEnabled(waiting);
    for (PictureBox* game : m_ui.gameButtons)
        game->setEnabled(waiting);
    for (PictureBox* hold : m_ui.cmdHold)
        hold->setEnabled(!waiting);
    if (phase == TablePhase::Revealing)
        m_inputGuard->engage();
    else
        m_inputGuard->release();
}

void MainWindow::finishLoading()
{
    if (!m_cardsFinishing)
        return;
    m_cardsFinishing = false;
    try {
        m_cards.finish();
    } catch (const MissingPicture& missing) {
        tellMissingPicture(missing);
        m_startFailed = true;
        close();
    }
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
    const std::string reason = m_settings.unreadableReason();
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
    m_settings.allowReplacingUnreadable();
    return true;
}

bool MainWindow::load()
{
    if (!agreeToUnreadableSettings())
        return false;
    startZoom();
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

        m_model.prepare();

        m_buttonImages = loadButtonImages(m_loader);
        for (int i = 0; i < kGameButtons; ++i)
            m_ui.gameButtons[i]->setPicture(m_buttonImages.gameUp[i]);
        for (PictureBox* hold : m_ui.cmdHold)
            hold->setPicture(m_buttonImages.holdUp);

        // The deck was built with the game state; the play starts with every
        // position to be replaced.
        m_pictures.loadSmallCardBack();
        showSmallCardBacks();

        // The card faces are not on show until the first deal: they decode
        // on a worker while the window shows itself.
        m_cards.startInit(m_model.gameState().deck);
        m_cardsFinishing = true;
        // Pay tables and result banners are decoded now too, so no play or
        // game change has to read them.
        m_pictures.loadPayTables();
        m_pictures.loadBanners();
    } catch (const MissingPicture& missing) {
        tellMissingPicture(missing);
        return false;
    }

    m_model.selectGame(JACKS_OR_BETTER);

    // A stored balance that is no number must not cost the player the rest
    // of the start-up: it gives 1000 credits, and the player is told.
    const StoredValue<int32_t> balance = readBalance(m_settings);
    m_model.setCredits(balance.value);

    showPayTable();
    applyPhase(m_model.phase());
    for (PictureBox* tag : m_ui.picHold)
        tag->hide();
    m_ui.hand1Results->hide();

    m_ui.cboPlaySounds->addItems({QStringLiteral("0 - Mute"), QStringLiteral("1 - Little"),
                                  QStringLiteral("2 - A Bit"), QStringLiteral("3 - Some"),
                                  QStringLiteral("4 - More"), QStringLiteral("5 - Always!")});
    // Likewise a stored level that is no level: level 1, the balance kept.
    const StoredValue<int16_t> level = readSoundLevel(m_settings);
    m_ui.cboPlaySounds->setCurrentIndex(level.value);
    m_soundLevel = soundListIndex();
    m_sound.setPlayStatus(m_soundLevel > 0);
    m_sound.pumpTheJam("startup");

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
    if (!m_services.additionsNote.isEmpty())
        prompt(m_services.additionsNote);
    if (!m_zoomNote.isEmpty())
        prompt(m_zoomNote);
    m_advisor = new AdvisorWindow(m_model, *m_services.additions, this);
    m_advisor->setWarningPrompt(m_services.warnMistake);
    m_keys->watch(m_advisor);
    connect(m_advisor, &AdvisorWindow::recallRequested, this, &MainWindow::showRecall);
    m_advisor->setPaySchedule(m_services.pays);
    connect(m_advisor, &AdvisorWindow::payTableRequested, this, &MainWindow::choosePayTable);
    // A file's write waits for the disk: off the table's thread (see
    // recall/recall_writer.h). The file store locks each write; others are
    // written at once.
    ISettingsStore* recall = m_services.recall;
    m_recallRecorder = new RecallRecorder(m_model, recall, dynamic_cast<IniSettingsStore*>(recall) != nullptr,
                                          [this](const QString& text) { prompt(text); }, this);
    m_recallRecorder->setPaySchedule(m_services.pays);
    m_recallRecorder->tellStartUpProblems(!m_services.additionsNote.isEmpty());
    m_advisor->restore();
    return true;
}

void MainWindow::showRecall()
{
    if (!m_recallRecorder)
        return; // the table has not started: no pictures to show a play with
    if (!m_recall)
        m_recall = new RecallWindow(m_services.recall, m_model.gameState(), m_cards, m_pictures, m_loader, this);
    m_recall->showRecall();
}

void MainWindow::paintEvent(QPaintEvent*)
{
    // The felt, unscaled at the origin (bar the zoom); its last row shows
    // the window colour.
    QPainter painter(this);
    const double scale = m_zoom / 100.0;
    // Only what the felt leaves uncovered is filled: at a high ratio the
    // window has millions of pixels to paint twice otherwise.
    // Rounded down: with the window opaque every pixel must be painted, and
    // the felt drawn last covers any column the two strips share with it.
    const QSizeF feltSize = m_pictures.background().deviceIndependentSize() * scale;
    const QSize felt(int(std::floor(feltSize.width())), int(std::floor(feltSize.height())));
    painter.fillRect(QRect(0, felt.height(), width(), height() - felt.height()), table_look::kFelt);
    painter.fillRect(QRect(felt.width(), 0, width() - felt.width(), felt.height()), table_look::kFelt);
    if (m_zoom != 100)
        painter.scale(scale, scale);
    painter.drawPixmap(0, 0, m_pictures.background());
    if (m_cardsFinishing)
        QMetaObject::invokeMethod(this, &MainWindow::finishLoading, Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Shut-down stores nothing; it only stops the sound worker.
    m_model.stopReveal();
    m_inputGuard->release();
    m_sound.shutDown();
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
