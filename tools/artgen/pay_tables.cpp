/*
 * Draws each game's pay-table picture at every density and writes a text record of the same rows
 * beside it, both under the game's pay-table folder.
 */
#include "pay_tables.h"

#include "output.h"

#include "art/pay_table_picture.h"
#include "cards/games.h"

void generatePayTables(Output& out)
{
    for (const GameInfo& game : allGames()) {
        const auto rows = payPictureRows(game.id);
        // The folder text is joined straight to the file names, so it must end with its own
        // separator.
        const QString folder = QString::fromUtf8(game.payTableFolder.data(), qsizetype(game.payTableFolder.size()));
        const QString name = QString::fromUtf8(game.name.data(), qsizetype(game.name.size()));
        out.gifs(folder + QStringLiteral("5pay.gif"), kPayTableWidth, kPayTableHeight,
                 [&](qreal ratio) { return payTablePicture(name, rows, ratio); });
        out.text(folder + QStringLiteral("5pay.txt"), QByteArray::fromStdString(payRowsText(rows)));
    }
}
