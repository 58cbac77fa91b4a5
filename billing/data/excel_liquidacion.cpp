/*
 * Builds the consumption sheet of a settlement, with a row for each diner and a quantity and
 * amount pair for each day and service. settlement_data reads everything first, column_plan
 * derives the column layout from it, and the export writes headings, rows and number formats
 * through that plan. Headings and cells both take their positions from first_pair() and pair(), so
 * a change of layout belongs there. Sheet columns count from 1 while the cell lists count from 0,
 * which explains the offsets by one.
 */
#include "billing/data/excel.h"
#include "core/platform/workbook.h"

#include <QHash>

namespace morvel {
namespace {

constexpr int fixed_columns = 4;
constexpr int day_row = 8, service_row = 9, unit_row = 10, first_row = 11;

/// What the sheet is made from.
struct settlement_data : private aa_clase_base_datos_aa {
    bool read(const QString& id_liquidacion)
    {
        header = ejecuta_sql(R"(
            SELECT c.Id_Cliente, e.RazSocial, c.Fec_Desde, c.Fec_Hasta
              FROM ope_liquida_cab c JOIN com_clientes e ON e.Id_Cliente = c.Id_Cliente
             WHERE c.Id_Liquidacion = ?)",
                             id_liquidacion)
                     .first();
        // The order matters: the header supplies the client and the dates that the last two
        // queries need. Each assignment is tested at once, so the first read that fails ends the
        // chain.
        return header && (diners = ejecuta_sql(diners_sql, id_liquidacion)) &&
               (meals = ejecuta_sql(meals_sql, id_liquidacion)) &&
               (extras = ejecuta_sql(extras_sql, header["Id_Cliente"])) &&
               (days = ejecuta_sql(days_sql, header["Fec_Desde"], header["Fec_Hasta"]));
    }

    record header;
    result_set diners, meals, extras, days;

private:
    // The IN subquery lists a diner once, however many settlement lines there are. The order by
    // name becomes the order of the sheet's rows.
    static constexpr auto diners_sql = R"(
        SELECT k.Id_Registro, t.Desc_Corta, k.NumDocumento, k.Cod_Trabajador,
               CONCAT(TRIM(CONCAT(k.ApePat, ' ', k.ApeMat)), ', ', k.Nombres) AS Nombre
          FROM com_comensales_cllientes k LEFT JOIN gen_docidentidad t ON t.Id_DocIdentidad = k.Id_DocIdent
         WHERE k.Id_Registro IN (SELECT Id_Comensal FROM ope_liquida_det WHERE Id_Liquidacion = ?)
         ORDER BY Nombre)";
    /// An item that has lost its service gets columns of its own, so that the sheet still adds up.
    static constexpr auto meals_sql = R"(
        SELECT l.Id_Comensal, d.IdDia, IFNULL(s.Id_Registro, i.Id_Item) AS Id_Servicio,
               IFNULL(s.Desc_Corta, i.Desc_Corta) AS Servicio, d.Cantidad, d.Total
          FROM ope_liquida_det l
          JOIN com_venta_det d ON d.Id_Registro = l.Id_RegDetVenta
          JOIN log_items i ON i.Id_Item = d.Id_Item
          LEFT JOIN log_item_servicio v ON v.Id_Item = d.Id_Item
          LEFT JOIN gen_tcomunes s ON s.Id_Registro = v.Id_Servicio
         WHERE l.Id_Liquidacion = ?)";
    // This covers the client's diners in general, including some who may not be in the settlement;
    // rows() passes over those. A field appears only if at least one diner has a value for it.
    static constexpr auto extras_sql = R"(
        SELECT v.Id_Comensal, v.Id_Dato, f.Nombre_Campo, v.Valor
          FROM com_datos_adicional_comensal v JOIN com_datos_adicional_clientes f ON f.Id_Registro = v.Id_Dato
         WHERE v.Id_Cliente = ? ORDER BY v.Id_Dato)";
    // Days come from the calendar, not from the sales, so a day without meals still gets its
    // columns.
    static constexpr auto days_sql =
        "SELECT Id_Dia, Fecha, NomDia FROM prg_calendario WHERE Fecha BETWEEN ? AND ? ORDER BY Fecha";
};

/// The place of each row, from 0, by its value in that column.
QHash<QString, int> places(const result_set& rows, QAnyStringView column)
{
    // If a value occurred twice, its last place would win.
    QHash<QString, int> found;
    for (int place = 0; const record& row : rows)
        found[row.text(column)] = place++;
    return found;
}

/// The columns: the fixed ones, the client's additional fields, and a pair for each day and service.
class column_plan {
public:
    // The plan keeps a reference to the data, which must therefore outlive it. The additional
    // fields and services are reduced to distinct ones here, and their places in these lists fix
    // their columns.
    explicit column_plan(const settlement_data& data)
        : data_(data), fields_(data.extras.distinct("Id_Dato")),
          services_(data.meals.distinct("Id_Servicio").sorted_by("Id_Servicio"))
    {
    }

    // With two additional fields this is 4 + 2 + 1 = 7, the first column after them.
    int first_pair() const { return fixed_columns + int(fields_.size()) + 1; }
    // One past the last column: with first_pair() at 7, seven days and three services it is 7 + 2
    // * 21 = 49, so the last used column is 48.
    int end() const { return pair(int(data_.days.size()), 0); }

    void write_headings(workbook& book) const
    {
        for (int column = fixed_columns + 1; const record& field : fields_) {
            heading(book, {{day_row, column}, {unit_row, column}}, field.text("Nombre_Campo"), true);
            book.set_width(column++, 25);
        }
        // Without services a day would have no columns, and its heading range would end before it
        // starts.
        for (int day = 0; day < data_.days.size() && !services_.empty(); ++day) {
            // The day's heading reaches to the column before the next day's first: with three
            // services and pairs from column 7, day 0 covers 7 to 12.
            heading(book, {{day_row, pair(day, 0)}, {day_row, pair(day + 1, 0) - 1}},
                    data_.days[day].text("NomDia") + ' ' + data_.days[day].text("Fecha"));
            for (int column = pair(day, 0); const record& service : services_) {
                // The service heading must be written before the inner loop, which moves column on
                // past the pair.
                heading(book, {{service_row, column}, {service_row, column + 1}}, service.text("Servicio"));
                for (const char* unit : {"CANTD", "MONTO"}) {
                    heading(book, cell_ref{unit_row, column}, unit);
                    book.set_width(column++, 7);
                }
            }
        }
    }

    /// The cells of each diner, in the diners' order.
    QList<QList<value>> rows() const
    {
        QList<QList<value>> cells;
        for (const record& diner : data_.diners) {
            cells.append(
                {diner["Desc_Corta"], diner["NumDocumento"], diner["Nombre"], diner["Cod_Trabajador"]});
            // Two steps, so that additional fields without a value stay blank while days without
            // meals show 0. A single resize with 0 would put zeros in both.
            cells.last().resize(first_pair() - 1);
            cells.last().resize(end() - 1, value(0));
        }

        const auto diner_at = places(data_.diners, "Id_Registro"), field_at = places(fields_, "Id_Dato"),
                   day_at = places(data_.days, "Id_Dia"), service_at = places(services_, "Id_Servicio");
        for (const record& extra : data_.extras)
            if (const int diner = diner_at.value(extra.text("Id_Comensal"), -1); diner >= 0)
                cells[diner][fixed_columns + field_at[extra.text("Id_Dato")]] = extra.text("Valor");
        for (const record& meal : data_.meals) {
            const int day = day_at.value(meal.text("IdDia"), -1);
            // A meal whose day is not among the settlement's calendar days has no column.
            if (day < 0)
                continue;
            QList<value>& row = cells[diner_at[meal.text("Id_Comensal")]];
            // pair() counts from 1, so used as an index from 0 it already points one cell further,
            // at the amount. For pair 7 the quantity is index 6, which is column 7, and the amount
            // is index 7, which is column 8.
            const int amount = pair(day, service_at[meal.text("Id_Servicio")]), quantity = amount - 1;
            // Amounts are added, not assigned, because several sales can fall on the same diner,
            // day and service.
            row[quantity] = row[quantity].number() + meal.number("Cantidad");
            row[amount] = row[amount].number() + meal.number("Total");
        }
        return cells;
    }

private:
    /// The quantity's column, from 1.
    int pair(int day, int service) const
    {
        // With pairs from column 7 and three services, day 1 and service 2 give 7 + 2 * (3 + 2) =
        // 17.
        return first_pair() + 2 * (day * int(services_.size()) + service);
    }

    static void heading(workbook& book, cell_range range, const QString& text, bool wrapped = false)
    {
        book.set(range.first, text);
        book.style(
            range,
            {.fill = 0x4472C4, .font_color = 0xFFFFFF, .borders = true, .centred = true, .wrapped = wrapped});
        // A range of a single cell, such as a unit heading, has nothing to merge.
        if (range.first.name() != range.last.name())
            book.merge(range);
    }

    const settlement_data& data_;
    result_set fields_, services_;
};

} // namespace

void excel::generar_cuadro_consumo_liquidacion(const QString& id_liquidacion)
{
    auto progress = show_progress("Obteniendo información de la liquidación espere");
    settlement_data data;
    if (!data.read(id_liquidacion))
        return;
    const column_plan plan(data);
    const QList<QList<value>> rows = plan.rows();

    progress->show("Creando estructura de excel, espere");
    auto book = workbook::from_template("HjConsumo");
    if (!book)
        return;
    plan.write_headings(*book);

    progress->show("Escribiendo el Excel");
    book->set("B3", data.header["RazSocial"]);
    book->set("B5", data.header["Fec_Desde"]);
    book->set("B6", data.header["Fec_Hasta"]);
    for (int done = 0; const QList<value>& cells : rows) {
        book->set_row({first_row + done, 1}, cells);
        show_percentage(*progress, "Escribiendo el Excel al: ", ++done, rows.size());
    }
    // Columns alternate from first_pair(): an even offset is a quantity, shown without decimals,
    // and an odd one an amount, shown with two.
    for (int column = plan.first_pair(); column < plan.end(); ++column)
        book->style({{first_row, column}, {first_row + int(rows.size()) - 1, column}},
                    {.format = (column - plan.first_pair()) % 2 ? "#,##0.00" : "#,##0"});
    progress.reset();

    book->show("Excel generado satisfactoriamente");
}

} // namespace morvel
