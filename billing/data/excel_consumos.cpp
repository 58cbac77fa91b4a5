/*
 * Fills two consumption sheets from query results, one by half hour and one with a row for each
 * item consumed. Both read the data first, open the template only if the read succeeded, write the
 * heading cells and then the rows, and show the book last.
 */
#include "billing/data/excel.h"
#include "billing/data/operaciones.h"
#include "core/platform/workbook.h"

namespace morvel {

void excel::consumo_item_x_franja_hora(const QString& id_local, const QString& id_item, QDate desde,
                                       QDate hasta)
{
    const result_set days = operaciones::consumo_item_x_franja_hora(id_local, id_item, desde, hasta);
    auto book = days ? workbook::from_template("PlFranja") : std::nullopt;
    if (!book)
        return;

    book->set("B2", registro_a_objeto<gen_locales>(id_local).Desc_Larga);
    book->set("B3", registro_a_objeto<log_items>(id_item).Desc_Larga);
    // Values are written in the order of the query's columns, so that order decides the sheet's
    // layout from row 7 down.
    for (int row = 7; const record& day : days)
        book->set_row({row++, 1}, day.values());
    book->show();
}

void excel::consumos_detalle_x_local_periodo(const QString& id_local, const QString& id_cliente, QDate desde,
                                             QDate hasta)
{
    const result_set lines =
        operaciones::consumos_detalle_x_local_periodo(id_local, id_cliente, desde, hasta);
    auto book = lines ? workbook::from_template("Pl_ConsumoDetallado") : std::nullopt;
    if (!book)
        return;

    auto progress = show_progress("Construyendo excel");
    book->set("B6", lines.first()["Desc_Local"]);
    book->set("B8", lines.first()["Desc_Cliente"]);
    book->set("H7", desde);
    book->set("H8", hasta);
    book->set("H10", oUser.User_Nombre + " - " + date_text(today()) + " - " + numeros_a_hora(minutes_now()));
    for (int done = 0; const record& line : lines) {
        book->set_row({13 + done, 1}, {line["Fecha"], line["Hora"], line["DocIdent"], line["NumDocumento"],
                                       line["ApePat"], line["ApeMat"], line["Nombres"], line["Desc_Item"]});
        // The row above used done before this increment: the first line goes to row 13 and then
        // counts as 1, which for 40 lines shows 2.50%.
        show_percentage(*progress, "Generando Excel al: ", ++done, lines.size());
    }
    // The progress note is released before the finished book is shown.
    progress.reset();
    book->show();
}

} // namespace morvel
