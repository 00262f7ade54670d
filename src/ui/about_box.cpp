#include "ui/about_box.h"

#include "images/picture_loader.h"
#include "ui/data_paths.h"
#include "ui/table_fonts.h"
#include "ui/table_scale.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

const QString frmAbout::kWebAddress = QStringLiteral("https://vantoro.example.org/");
const QString frmAbout::kMailAddress = QStringLiteral("feedback@vantoro.example.org");

namespace {

const QColor kBackground(255, 192, 128);
const QColor kTeal(0, 128, 128);
const QColor kLinkBlue(0, 0, 255);

// The box was drawn for "MS Serif" and "MS Sans Serif"; the stand-ins keep
// every text inside its label at the written sizes.
QFont boxFont(const QString& family, int points, bool bold = false, bool underline = false)
{
    return table_fonts::font(family, points, bold, underline);
}

const QString& kSerif = table_fonts::kSerif;
const QString& kSans = table_fonts::kSans;

struct LabelLayout {
    const char* name;
    QRect place; // an empty size means sized to its text, on one line
    QString text;
    QColor colour; // invalid: the window's text colour
    QFont font;
};

} // namespace

frmAbout::frmAbout(QWidget* parent) : frmAbout(dataDirectory(), parent) {}

frmAbout::frmAbout(const QString& dataFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(383, 521);
    setFont(boxFont(kSans, 8));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    setPalette(pal);
    setAutoFillBackground(true);

    const QDir data(dataFolder);
    const QString icon = data.filePath(QStringLiteral("art/icons/48.png"));
    if (QFileInfo::exists(icon))
        setWindowIcon(QIcon(icon));

    const QFont title = boxFont(kSerif, 24, true, true);
    const QColor text; // the window's own text colour
    const LabelLayout labels[] = {
        {"Label2", {8, 16, 145, 33}, QStringLiteral("Brisko"), kTeal, title},
        {"Label6", {24, 48, 161, 33}, QStringLiteral("Vantoro"), kTeal, title},
        {"Label7", {8, 80, 185, 33}, QStringLiteral("Video Poker"), kTeal, title},
        {"Label8", {112, 112, 65, 25}, QStringLiteral("v 2.9"), kTeal, boxFont(kSans, 18)},
        {"Label10", {16, 128, 73, 17}, QStringLiteral("March 2007"), text, font()},
        {"Label13", {16, 168, 169, 25}, QStringLiteral("Basic Button Functions:"), text,
         boxFont(kSans, 12, false, true)},
        {"Label9", {32, 192, 209, 17}, QStringLiteral("Max Bet - Bet 5 credits on all hands"), text, font()},
        {"Label11", {32, 216, 289, 25},
         QStringLiteral("To HOLD cards, click on the card or the HOLD button below the card.  "
                        "The card will be held for all hands."),
         text, font()},
        {"Label12", {32, 256, 289, 17}, QStringLiteral("Click on the CASH OUT button to save the game and Quit"),
         text, font()},
        {"Label14", {67, 288, 233, 25}, QStringLiteral("See Pay Tables for payouts"), text,
         boxFont(kSans, 12, true)},
        {"lblKeys", {32, 320, 329, 17}, QStringLiteral("Keys: 1-5 hold, Enter or Space deal and draw, F2 advisor"), text, font()},
        {"Label16", {32, 352, 329, 25}, kWebAddress, kLinkBlue, boxFont(kSans, 12, true, true)},
        {"Label17", {16, 392, 313, 17},
         QStringLiteral("I want to hear from you!  Send suggestions and comments to:"), text, font()},
        {"Label18", {32, 408, 225, 17}, kMailAddress, text, font()},
        {"Label1", {77, 432, 0, 0}, QStringLiteral("Game design and code: the Vantoro team"), text, font()},
        {"lblThanks", {59, 456, 0, 0}, QStringLiteral("Thanks to our artist for the card and table artwork"), text,
         font()},
    };
    for (const auto& drawn : labels) {
        auto* label = new QLabel(drawn.text, this);
        label->setObjectName(QString::fromLatin1(drawn.name));
        label->setFont(drawn.font);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAutoFillBackground(true); // opaque, on the window's colour
        if (drawn.colour.isValid()) {
            QPalette lp = label->palette();
            lp.setColor(QPalette::WindowText, drawn.colour);
            label->setPalette(lp);
        }
        if (drawn.place.isEmpty()) {
            label->move(drawn.place.topLeft());
            label->adjustSize();
        } else {
            label->setWordWrap(true);
            label->setGeometry(drawn.place);
        }
        if (qstrcmp(drawn.name, "Label16") == 0)
            Label16 = label;
    }

    m_dataFolder = dataFolder;
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(208, 0, 177, 193);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop); // the 181 x 195 logo is clipped, not scaled
    Picture1->setAutoFillBackground(true);
    showLogo();

    Label16->setCursor(Qt::PointingHandCursor);
    Label16->installEventFilter(this);

    cmdClose = new QPushButton(QStringLiteral("&OK"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(296, 488, 73, 25);
    cmdClose->setDefault(true);
    cmdClose->setFocus(); // the only control that takes the focus, so Enter presses it
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

// Read like every picture of the game, at the screen's density times the zoom
// the box is laid out at; a logo that cannot be read leaves the box without
// one, as it always has.
void frmAbout::showLogo()
{
    const double screen = devicePixelRatioF();
    QPixmap logo;
    try {
        logo = PictureLoader(m_dataFolder).load(QStringLiteral("art/logo.gif"), screen * table_scale::scaleOf(this));
    } catch (const MissingPicture&) {
    }
    // Shown at the zoom's size: its pixels are the screen's own.
    if (!logo.isNull())
        logo.setDevicePixelRatio(screen);
    Picture1->setPixmap(logo);
}

void frmAbout::showEvent(QShowEvent* event)
{
    showLogo();
    QDialog::showEvent(event);
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    // The box has no cancel button, so Escape does nothing; OK, Enter and the
    // close box are the ways out.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    // A click is a left-button release over the label, as for a button.
    if (watched == Label16 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && Label16->rect().contains(mouse->position().toPoint()))
            Label16_Click();
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::Label16_Click()
{
    // Whether a browser opened or not, the box stays as it is: nothing to report.
    QDesktopServices::openUrl(QUrl(kWebAddress));
}
