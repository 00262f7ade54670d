/*
 * Paints a pay-table image: a gold canvas, then a red gradient title bar with the upper-cased game
 * name and a bet caption, then a blue field with one row per entry, category on the left and pay
 * on the right. Row height shrinks to fit the number of rows, and the block of rows is centred
 * vertically. Every row that shares the highest pay gets its label in gold.
 */
#include "art/pay_table_picture.h"

#include "art/paint_kit.h"

#include <QLinearGradient>

#include <algorithm>

using kit::Face;

QImage payTablePicture(const QString& gameName, const std::vector<PayPictureRow>& rows, qreal ratio)
{
    QImage img = kit::canvas(kPayTableWidth, kPayTableHeight, kit::kGold, ratio);
    QPainter p(&img);
    kit::prepare(p, kPayTableWidth, kPayTableHeight);
    const QRectF all(0, 0, kPayTableWidth, kPayTableHeight);
    const QRectF inner = all.adjusted(2, 2, -2, -2);

    // Title bar.
    const QRectF title(inner.left(), inner.top(), inner.width(), 38);
    QLinearGradient red(title.topLeft(), title.bottomLeft());
    red.setColorAt(0, QColor(220, 30, 30));
    red.setColorAt(1, QColor(120, 0, 0));
    p.fillRect(title, red);
    const QPainterPath name = kit::fittedText(gameName.toUpper(), Face::SansBold,
                                              QRectF(title.left() + 5, title.top() + 7, title.width() - 10, 11),
                                              Qt::AlignHCenter, 0.72);
    p.fillPath(name.translated(1, 1), QColor(60, 0, 0));
    p.fillPath(name, QColor(255, 224, 60));
    p.fillPath(kit::fittedText(QStringLiteral("PAYS FOR %1 CREDITS").arg(kPictureBet), Face::SansBold,
                               QRectF(title.left() + 5, title.top() + 25, title.width() - 10, 6), Qt::AlignHCenter),
               QColor(255, 255, 255));
    p.fillRect(QRectF(inner.left(), title.bottom(), inner.width(), 2), kit::kGold);

    // Rows on a deep blue field.
    const QRectF field(inner.left(), title.bottom() + 2, inner.width(), inner.bottom() - title.bottom() - 2);
    QLinearGradient blue(field.topLeft(), field.bottomLeft());
    blue.setColorAt(0, QColor(16, 30, 120));
    blue.setColorAt(1, QColor(6, 12, 70));
    p.fillRect(field, blue);
    if (rows.empty())
        return img;
    // Rows are at most 26 units tall and shrink when more would overflow the field less 6 units of
    // margin; the 264-unit field with 12 rows gives min(26, 258/12) = 21.5.
    const qreal pitch = std::min<qreal>(26, (field.height() - 6) / qreal(rows.size()));
    // Splits the height left over by the rows equally above and below them.
    const qreal top = field.top() + (field.height() - pitch * qreal(rows.size())) / 2;
    // Rows cannot be empty here, so the result of max_element can be dereferenced; every row tied
    // at the top pay counts as best.
    const int best = std::max_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
                         return a.payForFive < b.payForFive;
                     })->payForFive;
    for (size_t i = 0; i < rows.size(); ++i) {
        const QRectF row(field.left() + 3, top + pitch * qreal(i), field.width() - 6, pitch);
        // A faint translucent band on even rows stripes every other row.
        if (i % 2 == 0)
            p.fillRect(row.adjusted(0, 1, 0, -1), QColor(255, 255, 255, 22));
        const qreal cap = 7.5;
        // Label and pay share a 7.5-unit text box centred on the middle of the row.
        const qreal y = row.center().y() - cap / 2;
        const QColor labelInk = rows[i].payForFive == best ? QColor(255, 224, 60) : QColor(255, 255, 255);
        const QPainterPath label = kit::fittedText(QString::fromStdString(rows[i].category), Face::SansBold,
                                                   QRectF(row.left() + 3, y, 108, cap), Qt::AlignLeft, 0.6);
        // Each text is first filled offset down and right in translucent black as a shadow, then
        // filled in its ink on top.
        p.fillPath(label.translated(0.8, 0.8), QColor(0, 0, 0, 160));
        p.fillPath(label, labelInk);
        const QPainterPath pay = kit::fittedText(QString::number(rows[i].payForFive), Face::SansBold,
                                                 QRectF(row.right() - 40, y, 37, cap), Qt::AlignRight, 0.8);
        p.fillPath(pay.translated(0.8, 0.8), QColor(0, 0, 0, 160));
        p.fillPath(pay, QColor(255, 224, 60));
    }
    return img;
}
