/*
 * Exports the sale lines of a register, one row each from row 12 down. The till's data in the
 * heading comes from the first line alone, and the columns array fixes which fields are written
 * and in what order.
 */
#include "billing/data/excel.h"
#include "core/platform/workbook.h"
#include "pos/data/caja.h"

namespace morvel {
namespace {

constexpr int first_row = 12;
// The position in this list is the sheet column, from A to Q, so a change here must match the
// template's headings.
constexpr std::array columns{"Cod_Venta",         "Fecha",       "Hora_Formato",  "RazSoc",    "TotVenta",
                             "Desc_Estado_Venta", "Id_Item",     "Desc_Item",     "Desc_UMed", "Cantidad",
                             "PrecUnit",          "Total",       "Desc_Subsidio", "Fec_Anula", "Hor_Anula",
                             "User_Anula",        "Justif_Anula"};

void write_heading(workbook& book, const record& first)
{
    book.set("B3", first["Cod_Caja"]);
    book.set("B4", first["NomCajero"]);
    book.set("B5", first["Fec_Apertura"]);
    book.set("B6", first["Estado_Caja"]);
    book.set("B7", oUser.User_Nombre + " - " + oUser.NomApe);
    book.set("B8", date_text(today()) + " - " + numeros_a_hora(minutes_now()));
}

void write_line(workbook& book, int row, const record& line)
{
    QList<value> cells;
    for (const char* column : columns)
        cells += line[column];
    book.set_row({row, 1}, cells);
    // Lines whose Est_Venta flag is off are shaded across the full width of the columns list.
    if (!line.flag("Est_Venta"))
        book.style(cell_range({row, 1}, {row, int(columns.size())}), {.fill = 0xF8CBAD});
}

} // namespace

void excel::ventas_en_caja(const QString& id_caja)
{
    const result_set lines = caja::datos_ventas_x_caja(id_caja);
    auto book = lines ? workbook::from_template("vtasxcaja") : std::nullopt;
    if (!book)
        return;

    auto progress = show_progress("Construyendo excel");
    write_heading(*book, lines.first());
    for (int done = 1; const record& line : lines) {
        show_percentage(*progress, "Construyendo excel al: ", done, lines.size());
        // done starts at 1 and is advanced only after its use here, so the first line goes to row
        // 12 + 1 - 1 = 12.
        write_line(*book, first_row + done++ - 1, line);
    }
    progress.reset();
    book->show();
}

} // namespace morvel
