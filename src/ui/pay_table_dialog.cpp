/*
 * Lets the player set a game's pay rows in spin boxes or pick a known variant, and keeps the
 * variant list and the figures label in step with the rows. Every change ends in paysEdited, which
 * matches the rows against the variants, raises a generation counter shared with a PayFigures
 * worker on m_thread, and requests figures through a queued signal. showFigures shows only text
 * whose generation is still current. The destructor invalidates the counter and stops the thread
 * before the widgets go.
 */
#include "ui/pay_table_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "cards/games.h"
#include "cashier/pay_table.h"
#include "cashier/pay_variants.h"
#include "ui/pay_figures.h"

PayTableDialog::PayTableDialog(int32_t gameId, const std::vector<int32_t>& current, QWidget* parent)
    : QDialog(parent), m_gameId(gameId)
{
    const GameInfo* game = findGame(gameId);
    setWindowTitle(QStringLiteral("Pay table - %1").arg(game ? QString::fromUtf8(game->name.data(), static_cast<int>(game->name.size())) : QString()));

    auto* layout = new QVBoxLayout(this);
    m_variants = new QComboBox(this);
    m_variants->setObjectName(QStringLiteral("cboPayVariants"));
    for (const PayVariant& v : payVariants(gameId))
        m_variants->addItem(QString::fromUtf8(v.name.data(), static_cast<int>(v.name.size())));
    m_variants->addItem(QStringLiteral("Custom"));
    layout->addWidget(m_variants);

    auto* rows = new QFormLayout;
    const std::span<const PayRow> table = payTable(gameId);
    for (size_t r = 0; r < table.size(); ++r) {
        auto* pay = new QSpinBox(this);
        pay->setObjectName(QStringLiteral("payRow%1").arg(r));
        pay->setRange(0, static_cast<int>(kMaxPayPerCoin));
        // Rows past the end of current take the table's own per-credit pay, so a short or empty
        // current still fills every row.
        pay->setValue(r < current.size() ? current[r] : table[r].perCredit);
        const std::string_view name = categoryText(table[r].category);
        rows->addRow(QString::fromUtf8(name.data(), static_cast<int>(name.size())), pay);
        m_pays.push_back(pay);
        // Each row change rechecks the variant and asks for fresh figures, except while
        // showVariant sets the rows.
        connect(pay, &QSpinBox::valueChanged, this, [this] { paysEdited(); });
    }
    layout->addLayout(rows);

    m_figures = new QLabel(this);
    m_figures->setObjectName(QStringLiteral("lblPayFigures"));
    layout->addWidget(m_figures);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The worker has no parent so it can move to m_thread, and it is deleted there once the thread
    // finishes. Signals between the two threads are queued, so compute runs on m_thread and
    // showFigures on the dialog's thread.
    m_worker = new PayFigures(m_latest);
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(this, &PayTableDialog::figuresRequested, m_worker, &PayFigures::compute);
    connect(m_worker, &PayFigures::computed, this, &PayTableDialog::showFigures);
    m_thread.start();

    // The index changes made by paysEdited are blocked by a QSignalBlocker, so only the player's
    // choice reaches showVariant.
    connect(m_variants, &QComboBox::currentIndexChanged, this, [this](int index) { showVariant(index); });
    paysEdited(); // selects the variant the pays are, and asks for their figures
}

PayTableDialog::~PayTableDialog()
{
    // A figure being worked out finishes first (a few tenths of a second at
    // most); the ones queued behind it are dropped.
    m_latest->store(-1);
    m_thread.quit();
    m_thread.wait();
}

std::vector<int32_t> PayTableDialog::pays() const
{
    std::vector<int32_t> out;
    for (const QSpinBox* pay : m_pays)
        out.push_back(pay->value());
    return out;
}

QString PayTableDialog::figures() const
{
    return m_figures->text();
}

void PayTableDialog::showVariant(int index)
{
    const std::span<const PayVariant> variants = payVariants(m_gameId);
    if (index < 0 || static_cast<size_t>(index) >= variants.size())
        return; // "Custom" keeps the pays as they are
    // Setting each row fires valueChanged, and the flag turns those calls into no-ops. Matching
    // and the figures request then happen once, in the call at the end.
    m_settingVariant = true;
    const std::span<const int32_t> pays = variants[static_cast<size_t>(index)].pays();
    for (size_t r = 0; r < m_pays.size() && r < pays.size(); ++r)
        m_pays[r]->setValue(pays[r]);
    m_settingVariant = false;
    paysEdited();
}

void PayTableDialog::paysEdited()
{
    if (m_settingVariant)
        return; // once, after every row is set
    const std::vector<int32_t> now = pays();
    const std::span<const PayVariant> variants = payVariants(m_gameId);
    // Starts at the index of "Custom", which sits just after the variants. When several variants
    // equal the rows, the last of them is chosen.
    int index = static_cast<int>(variants.size()); // "Custom"
    for (size_t v = 0; v < variants.size(); ++v)
        if (std::ranges::equal(variants[v].pays(), now))
            index = static_cast<int>(v);
    {
        const QSignalBlocker quiet(m_variants);
        m_variants->setCurrentIndex(index);
    }
    // Cleared so that figures() reads empty until the latest result arrives.
    m_figures->clear();
    // The generation is stored before the request is sent, so a worker still behind drops older
    // requests. Example: edits 3 and 4 arrive quickly, compute(3) finds 4 stored and returns, and
    // only 4 is worked out.
    m_latest->store(++m_generation);
    emit figuresRequested(m_generation, m_gameId, QVector<int>(now.begin(), now.end()));
}

void PayTableDialog::showFigures(int generation, const QString& text)
{
    if (generation != m_generation)
        return; // the pays have changed since
    m_figures->setText(text);
    emit figuresShown();
}
