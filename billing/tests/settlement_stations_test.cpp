#include "billing/data/calculo_de_liquidacion.h"
#include "billing/data/operaciones.h"
#include "billing/tests/demo_documents.h"
#include "tools/installer/installation.h"

#include <QThread>

#include <future>

namespace morvel {
namespace {

using namespace demo;
using testing::Each;
using testing::SizeIs;

const QString breakfast = "00001", dinner = "00003";
const QStringList meals{breakfast, lunch, dinner};

/// Stations of LC001 and of the office settling, annulling and billing TEXTILES DEL SUR's meals at once. Each
/// call goes past the gateway, so that a deadlock fails the test instead of being tried again.
class settlement_stations : public database_test {
protected:
    settlement_stations() { log_in("US000", "LC001"); }
};

/// A diner of TEXTILES DEL SUR, as the register names them.
struct diner {
    QString id, dni, name;
    /// Whether a setting above 0 % has the subsidy pay their meals.
    bool subsidised;
};

const diner ana{"LC0010000000101", "41000001", "ANA TORRES VEGA", true},
    maria{"LC0010000000103", "41000003", "MARÍA FLORES PEÑA", true},
    luis{"LC0010000000102", "41000002", "LUIS RAMOS CHÁVEZ", true},
    julia{"LC0010000000105", "41000005", "JULIA MENDOZA SOTO", false};

const QMap<QString, decimal> prices{{breakfast, 6}, {lunch, 12}, {dinner, 10}, {coffee, 2.50_d}};

/// The text of a sale at the open register of one of each item to the diner.
QString sale_text(const diner& who, const QStringList& items)
{
    QStringList sale{"CV|LC001|" + open_register + '|' + who.id + "|001|" + who.dni + '|' + who.name};
    for (const QString& item : items)
        sale += "DV|" + item + "|1|" + prices[item].text() + "|0";
    return sale.join("\r\n");
}

/// Collects the diner's sale of those items as the register does: the subsidy pays the subsidised meals
/// whole, and that method the rest. Then moves it to that day. Each round's sales take days ahead of their
/// own, which no other sale has, so that the daily maximum lets a diner eat again.
void collected_on(QDate day, const QString& id, const diner& who, const QStringList& items,
                  const QString& id_medio = cash)
{
    decimal subsidised, rest;
    for (const QString& item : items)
        (who.subsidised && meals.contains(item) ? subsidised : rest) += prices[item];
    QStringList payments{"CV|" + id};
    for (const auto& [id_medio_, amount] : {std::pair{subsidy, subsidised}, std::pair{id_medio, rest}})
        if (amount > 0)
            payments += "LP|" + id_medio_ + '|' + amount.text() + "||";
    EXPECT_TRUE(call("cja_registrar_cobro", {payments.join("\r\n")})) << id;
    sql("UPDATE com_venta_cab c JOIN com_venta_det d USING (Id_Venta) "
        "SET c.Fecha = ?, c.Id_Dia = ?, d.Fecha = ?, d.IdDia = ? WHERE Id_Venta = ?",
        {day, day_id(day), day, day_id(day), id});
}

/// Registers at the open register a sale of one of each item to the diner, and collects it on that day.
QString sold_on(QDate day, const diner& who, const QStringList& items, const QString& id_medio = cash)
{
    const QString id = call("cja_registrar_venta", {sale_text(who, items)}).id("IdVenta");
    collected_on(day, id, who, items, id_medio);
    return id;
}

/// What the settlement screen calculates for the client's meals of those days.
calculo_de_liquidacion calculated(QDate from, QDate to) { return {textiles, from, to, meals}; }

/// The line records of a settlement's text, in order.
QStringList sent_lines(const QString& text)
{
    QStringList records = text.split("\r\n", Qt::SkipEmptyParts).mid(1);
    records.sort();
    return records;
}

/// The lines that a settlement holds, as the records that register them, in the same order.
QStringList stored_lines(const QString& id_liquidacion)
{
    return sql_rows("SELECT CONCAT_WS('|', 'DL', Id_RegDetVenta, Id_Comensal, Empr_Afecto, Empr_Impuesto, "
                    "Empr_Total, Empl_Afecto, Empl_Impuesto, Empl_Total) "
                    "FROM ope_liquida_det WHERE Id_Liquidacion = ? ORDER BY Id_RegDetVenta",
                    {id_liquidacion});
}

decimal settled_total(const QString& condition, const QList<value>& values = {})
{
    return sql("SELECT IFNULL(SUM(l.Total_LInea), 0) AS Total FROM ope_liquida_det l "
               "JOIN ope_liquida_cab c USING (Id_Liquidacion) WHERE " +
                   condition,
               values)
        .sum("Total");
}

/// The settlements as "count|span of their numbers", which are equal when the numbers have no gap.
QString settlement_numbers()
{
    return sql_text("SELECT CONCAT_WS('|', COUNT(*), IFNULL(MAX(Correlativo) - MIN(Correlativo) + 1, 0)) "
                    "FROM ope_liquida_cab");
}

// In each round, three stations settle periods that overlap two by two while others annul, settle and bill
// the register's document of the same sales. A meal is settled by one of them, and a sale is annulled or
// billed, never both: the money settled and left to settle adds up to all that was eaten.
TEST_F(settlement_stations, settling_annulling_and_billing_the_same_meals_at_once_bill_each_once)
{
    constexpr int rounds = 40, days = 5;
    const QString taken = "Un consumo ya fue liquidado o no es de este cliente y periodo. Calcule de nuevo",
                  gone = "Un consumo está repetido, anulado o no existe. Calcule de nuevo";
    // Day 0: MARÍA's breakfast and lunch, 18.00 at 60 %. Day 1: JULIA's lunch and dinner, 22.00 charged to
    // the payroll. Day 2: LUIS's lunch and dinner, 22.00, all subsidised. Days 3 and 4: a lunch, 12.00, that
    // a settlement bills, with a coffee, 2.50, that the register's receipt bills. MARÍA's lunch is
    // subsidised, JULIA's is charged to the payroll with her coffee.
    const decimal period = 62;
    enum kind { settles, annuls, bills };
    const struct {
        kind does;
        /// The round's days that it settles, or the day of the sale that it annuls or bills.
        int from, to;
        QStringList refusals;
    } works[] = {
        {settles, 0, 1, {taken}},
        {settles, 1, 2, {taken}},
        {settles, 0, 2, {taken}},
        {annuls,
         3,
         3,
         {"La venta está incluida en una liquidación", "La venta tiene un documento tributario emitido"}},
        {settles, 3, 3, {gone}},
        {bills, 3, 3, {"La venta está anulada"}},
        {settles, 4, 4, {}},
        {bills, 4, 4, {}},
    };
    constexpr int stations = std::size(works);
    const QDate first = today().addDays(1), last = first.addDays(rounds * days - 1);

    decimal settled, left;
    int made = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto day = [&](int n) { return first.addDays(round * days + n); };
        sold_on(day(0), maria, {breakfast, lunch});
        sold_on(day(1), julia, {lunch, dinner}, payroll);
        sold_on(day(2), luis, {lunch, dinner});
        const std::array<QString, days> sales{"", "", "", sold_on(day(3), maria, {lunch, coffee}),
                                              sold_on(day(4), julia, {lunch, coffee}, payroll)};
        std::array<QString, stations> texts, faults, ids;
        std::array<decimal, stations> totals;
        for (int n = 0; n < stations; ++n)
            if (works[n].does == settles) {
                const calculo_de_liquidacion calculo = calculated(day(works[n].from), day(works[n].to));
                texts[n] = calculo.texto().text();
                totals[n] = calculo.total();
            }

        race(stations, [&](int n) {
            const auto& [does, from, to, refusals] = works[n];
            const action_result answer =
                does == settles  ? call("ope_registra_liquidacion", {texts[n]})
                : does == annuls ? call("cja_anular_venta", {sales[from], "US002", "ERROR"})
                                 : call("ctb_facturar_venta", {sales[from], ate_receipts, "US001"});
            faults[n] = fault(answer);
            if (answer && does != annuls)
                ids[n] = answer.id(does == settles ? "Id_Liquidacion" : "Id_Documento");
            return bool(answer);
        });

        for (int n = 0; n < stations; ++n) {
            EXPECT_TRUE(faults[n].isEmpty() || works[n].refusals.contains(faults[n]))
                << "station " << n << ", round " << round << ": " << faults[n];
            if (works[n].does == settles && !ids[n].isEmpty()) {
                EXPECT_EQ(stored_lines(ids[n]), sent_lines(texts[n])) << "round " << round;
                settled += totals[n];
                ++made;
            }
            if (works[n].does == bills && !ids[n].isEmpty()) {
                EXPECT_EQ(
                    sql_text("SELECT GROUP_CONCAT(Id_Item), SUM(Importe_Total) FROM ctb_docemitidos_det "
                             "WHERE Id_Documento = ?",
                             {ids[n]}),
                    coffee + "|2.50");
            }
        }
        // Every two of the three periods share a day, so the first to register takes its meals from the
        // others.
        const auto period_winners =
            std::count_if(ids.begin(), ids.begin() + 3, [](auto& id) { return !id.isEmpty(); });
        ASSERT_EQ(period_winners, 1) << "round " << round;
        for (int n = 0; n < 3; ++n)
            if (!ids[n].isEmpty())
                left += period - totals[n];
        // The sale of day 3 was annulled, or settled and billed. That of day 4 was settled and billed.
        const bool annulled = faults[3].isEmpty();
        EXPECT_EQ(ids[4].isEmpty(), annulled) << "round " << round;
        EXPECT_EQ(ids[5].isEmpty(), annulled) << "round " << round;
        EXPECT_EQ(sql_text("SELECT Estado FROM com_venta_cab WHERE Id_Venta = ?", {sales[3]}),
                  annulled ? "0" : "1");
        EXPECT_NE(ids[6], "");
        EXPECT_NE(ids[7], "");
    }

    EXPECT_EQ(settled_total("c.Estado <> 0"), settled);
    EXPECT_EQ(calculated(first, last).total(), left);
    EXPECT_EQ(settlement_numbers(), QString("%1|%1").arg(made));
    expect_books_balance();
}

/// Another station's transaction, holding the counter of a table: whoever draws an id of it waits for its
/// end.
class counter_held {
public:
    explicit counter_held(const QString& id_tabla) : station_(open_connection())
    {
        station_.run("START TRANSACTION");
        station_.run("SELECT Valor_Indice FROM prg_tablas WHERE Id_Tabla = ? FOR UPDATE", {id_tabla});
    }
    ~counter_held() { release(); }
    void release() { station_.run("ROLLBACK"); }

private:
    odbc::connection station_;
};

/// Whether another station could lock the diner now.
bool free_to_lock(const diner& who)
{
    try {
        sql("SELECT Id_Registro FROM com_comensales_cllientes WHERE Id_Registro = ? FOR UPDATE NOWAIT",
            {who.id});
        return true;
    } catch (const odbc::error&) {
        return false;
    }
}

/// Ends within that many seconds.
template <class T>
bool ends_within(const std::future<T>& call, int seconds)
{
    return call.wait_for(std::chrono::seconds(seconds)) == std::future_status::ready;
}

/// A sale's number, total and lines as items with their totals and whether the subsidy paid them.
QString stored_sale(const QString& id_venta)
{
    return sql_text("SELECT CONCAT_WS('|', c.Correlativo, c.Total, GROUP_CONCAT(d.Id_Item, '=', d.Total, "
                    "IF(d.Subsidio = 1, '/S', '') ORDER BY d.Id_Registro)) "
                    "FROM com_venta_cab c JOIN com_venta_det d USING (Id_Venta) WHERE c.Id_Venta = ? "
                    "GROUP BY c.Id_Venta",
                    {id_venta});
}

// A sale holds its diner while it is stored. A settlement of the diner's client that is registered meanwhile,
// begun before the sale or after it, neither waits for it nor holds it up: each holds the other's counter
// open in its turn, and the other must be done while it waits. The settlement is of the diner's meals of
// today, which the sale counts against her daily maximum.
TEST_F(settlement_stations, a_sale_and_a_settlement_of_its_diners_client_never_wait_for_each_other)
{
    constexpr int rounds = 6;
    const QStringList served{breakfast, lunch};
    const QString sold = "|18.00|" + breakfast + "=6.00/S," + lunch + "=12.00/S";
    const QDate first = today().addDays(1);
    sql("UPDATE com_comensal_set_serv SET Cantd_Mx_Sv = 99 WHERE Id_Comensal = ?", {maria.id});

    for (int round = 0; round < rounds; ++round) {
        const bool sale_first = round % 2 == 0;
        SCOPED_TRACE(testing::Message() << "round " << round);
        sold_on(today(), maria, served);
        const calculo_de_liquidacion calculo = calculated(today(), today());
        const QString text = calculo.texto().text();
        const auto next = [](const QString& last) {
            return QString::number(last.toInt() + 1).rightJustified(10, '0');
        };
        const QString sale_number = next(
                          sql_text("SELECT MAX(Correlativo) FROM com_venta_cab WHERE Id_Local = 'LC001'")),
                      number = next(sql_text("SELECT IFNULL(MAX(Correlativo), 0) FROM ope_liquida_cab"));

        // The first to start keeps what it locked, the diner or the lines of the diner's earlier sale, while
        // it waits for the counter that it draws its number from.
        std::optional<counter_held> held{std::in_place, sale_first ? "COM08" : "OPE04"};
        const std::function<action_result()> selling = [&] {
            return call("cja_registrar_venta", {sale_text(maria, served)});
        };
        const std::function<action_result()> registering = [&] {
            return call("ope_registra_liquidacion", {text});
        };
        std::future<action_result> first_call =
            std::async(std::launch::async, sale_first ? selling : registering);
        await_lock_waits(1);
        // A sale holds its diner; a registration does not.
        EXPECT_EQ(free_to_lock(maria), !sale_first) << "round " << round;
        std::future<action_result> second_call =
            std::async(std::launch::async, sale_first ? registering : selling);
        EXPECT_TRUE(ends_within(second_call, 10)) << "round " << round;
        EXPECT_FALSE(ends_within(first_call, 0)) << "round " << round;
        held.reset();
        const action_result sale = (sale_first ? first_call : second_call).get(),
                            settlement = (sale_first ? second_call : first_call).get();

        ASSERT_TRUE(sale) << "round " << round << ": " << fault(sale);
        ASSERT_TRUE(settlement) << "round " << round << ": " << fault(settlement);
        const QString id_venta = sale.id("IdVenta"), id_liquidacion = settlement.id("Id_Liquidacion");
        EXPECT_EQ(stored_sale(id_venta), sale_number + sold) << "round " << round;
        EXPECT_EQ(stored_lines(id_liquidacion), sent_lines(text)) << "round " << round;
        EXPECT_EQ(
            sql_text("SELECT Correlativo FROM ope_liquida_cab WHERE Id_Liquidacion = ?", {id_liquidacion}),
            number)
            << "round " << round;
        EXPECT_EQ(settled_total("c.Id_Liquidacion = ?", {id_liquidacion}), decimal(18)) << "round " << round;
        // The meals sold meanwhile are left to settle, on a day of their own.
        collected_on(first.addDays(round), id_venta, maria, served);
    }

    EXPECT_EQ(settled_total("c.Estado <> 0"), decimal(18 * rounds));
    const calculo_de_liquidacion left = calculated(today(), first.addDays(rounds - 1));
    EXPECT_EQ(left.total(), decimal(18 * rounds));
    EXPECT_EQ(left.lineas().size(), 2 * rounds);
    EXPECT_EQ(settlement_numbers(), QString("%1|%1").arg(rounds));
    expect_books_balance();
}

// MARÍA is moved to METALMECÁNICA ANDINA while her client's settlement of her meals is registered. The
// registration bills her meals to the client it read her of: a move that another station has not committed,
// or that commits after the registration read her, neither waits for it nor stops it. A move committed before
// is seen, and refuses the meals.
TEST_F(settlement_stations, a_diner_moved_to_another_client_meanwhile_is_settled_as_the_registration_read_her)
{
    const QString metalmecanica = "00002";
    const QString move = "UPDATE com_comensales_cllientes SET Id_Cliente = ? WHERE Id_Registro = ?";
    const QStringList tables{"ope_liquida_cab", "ope_liquida_det", "prg_tablas"};
    enum when { uncommitted, after_the_read, before };
    const QDate first = today().addDays(1);

    for (const when moved : {uncommitted, after_the_read, before}) {
        SCOPED_TRACE(testing::Message() << "moved " << moved);
        const QDate day = first.addDays(moved);
        sold_on(day, maria, {breakfast, lunch});
        const QString text = calculated(day, day).texto().text(), before_it = contents_of(tables);
        const std::function<action_result()> registering = [&] {
            return call("ope_registra_liquidacion", {text});
        };

        action_result settlement{record()};
        if (moved == uncommitted) {
            odbc::connection station = open_connection();
            station.run("START TRANSACTION");
            station.run(move, {metalmecanica, maria.id});
            std::future<action_result> running = std::async(std::launch::async, registering);
            EXPECT_TRUE(ends_within(running, 10));
            settlement = running.get();
            station.run("COMMIT");
        } else if (moved == after_the_read) {
            // Held at its header, it has read its diners and locked her lines.
            std::optional<held_writes> held{std::in_place, "ope_liquida_cab", "INSERT"};
            std::future<action_result> running = std::async(std::launch::async, registering);
            await_lock_waits(1);
            sql(move, {metalmecanica, maria.id});
            held.reset();
            settlement = running.get();
        } else {
            sql(move, {metalmecanica, maria.id});
            settlement = registering();
        }

        if (moved == before) {
            EXPECT_EQ(fault(settlement),
                      "Un consumo ya fue liquidado o no es de este cliente y periodo. Calcule de nuevo");
            EXPECT_EQ(contents_of(tables), before_it);
        } else {
            ASSERT_TRUE(settlement) << fault(settlement);
            const QString id = settlement.id("Id_Liquidacion");
            EXPECT_EQ(stored_lines(id), sent_lines(text));
            EXPECT_EQ(sql_text("SELECT Id_Cliente FROM ope_liquida_cab WHERE Id_Liquidacion = ?", {id}),
                      textiles);
            EXPECT_EQ(settled_total("c.Id_Liquidacion = ?", {id}), decimal(18));
        }
        EXPECT_EQ(
            sql_text("SELECT Id_Cliente FROM com_comensales_cllientes WHERE Id_Registro = ?", {maria.id}),
            metalmecanica);
        sql(move, {textiles, maria.id});
    }
    EXPECT_EQ(settlement_numbers(), "2|2");
    expect_books_balance();
}

/// An invoice of the office that takes an item of a settlement whole: one, at that price.
QString invoice_text(const QString& id_liquidacion, const QString& item, decimal price)
{
    auto line = line_of(item, 1, price);
    line.Origen = "L";
    line.Identificador = sql_text("SELECT ope_enlace(Id_Liquidacion, ?, Fec_Generacion) FROM ope_liquida_cab "
                                  "WHERE Id_Liquidacion = ?",
                                  {item, id_liquidacion});
    return invoice_of({line}).texto().text();
}

// In each round, one settlement only generated and one already approved are each approved, annulled and
// invoiced, item by item, from four stations at once. A settlement is closed once; an annulled one is not
// invoiced and gives its meals back; an approved one is invoiced once per item, and invoiced whole, by its
// last document, only when all its items are.
TEST_F(settlement_stations, closing_a_settlement_while_its_items_are_invoiced_closes_and_invoices_it_once)
{
    constexpr int rounds = 40, works = 4;
    // MARÍA's breakfast and lunch on each day, 18.00 at 60 %.
    const struct {
        QString item;
        decimal price;
    } items[] = {{breakfast, 6}, {lunch, 12}};
    sql("INSERT INTO seg_atributos_user_det VALUES ('013', 'US002')");
    const QDate first = today().addDays(1);

    int annulled = 0, documents = 0;
    decimal invoiced;
    for (int round = 0; round < rounds; ++round) {
        std::array<QString, 2> settlements;
        log_in("US000", "LC001");
        for (int s = 0; s < 2; ++s) {
            const QDate day = first.addDays(2 * round + s);
            sold_on(day, maria, {breakfast, lunch});
            settlements[s] =
                call("ope_registra_liquidacion", {calculated(day, day).texto().text()}).id("Id_Liquidacion");
            ASSERT_NE(settlements[s], "");
        }
        ASSERT_TRUE(operaciones::cerrar_liquidacion(settlements[1], liquidacion_aprobada, "US000"));
        log_in("US000", "LC000");
        std::array<QString, 2 * works> invoices, faults, ids;
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < 2; ++i)
                invoices[s * works + 2 + i] = invoice_text(settlements[s], items[i].item, items[i].price);

        // Its generator approves it while a holder of "013" annuls it and two stations invoice its items. An
        // invoice reads its lines before it locks the settlement, so in some rounds the closings start later.
        std::array<bool, 2 * works> closed{};
        race(2 * works, [&](int n) {
            const QString& id = settlements[n / works];
            if (n % works < 2)
                QThread::msleep(round % 3 * 2);
            switch (n % works) {
            case 0: return closed[n] = operaciones::cerrar_liquidacion(id, liquidacion_aprobada, "US000");
            case 1: return closed[n] = operaciones::cerrar_liquidacion(id, liquidacion_anulada, "US002");
            default:
                const action_result answer = call("ctb_registra_doc_emitir", {invoices[n]});
                faults[n] = fault(answer);
                ids[n] = answer.id("Id_Documento");
                return bool(answer);
            }
        });
        // The generated one is closed once, the approved one not again.
        EXPECT_THAT(messages(), testing::AllOf(SizeIs(3), Each("Esta liquidación ya ha sido procesada")))
            << "round " << round;

        for (int s = 0; s < 2; ++s) {
            const QString& id = settlements[s];
            const int base = s * works;
            EXPECT_EQ(closed[base] + closed[base + 1], s == 0 ? 1 : 0) << "round " << round;
            const bool annuls = closed[base + 1];
            annulled += annuls;
            QStringList by, flags;
            for (int i = 0; i < 2; ++i) {
                const int n = base + 2 + i;
                const bool done = !ids[n].isEmpty();
                EXPECT_TRUE(done || faults[n] == "La liquidación " + id + " no está aprobada")
                    << "round " << round << ": " << faults[n];
                // Only an approved settlement is invoiced, and the one approved before the race always.
                EXPECT_TRUE(done ? !annuls : s == 0) << "round " << round;
                if (done) {
                    by += ids[n];
                    invoiced += items[i].price;
                    ++documents;
                }
                flags += items[i].item + '=' + QString::number(done);
            }
            const QString last =
                by.size() < 2
                    ? QString()
                    : sql_text("SELECT Id_Documento FROM ctb_docemitidos_cab WHERE Id_Documento IN (?, ?) "
                               "ORDER BY NumComprob DESC LIMIT 1",
                               {by[0], by[1]});
            const int state = annuls          ? liquidacion_anulada
                              : by.size() < 2 ? liquidacion_aprobada
                                              : liquidacion_facturada;
            // Its state, the document that invoiced it whole, and which items are invoiced.
            EXPECT_EQ(sql_text("SELECT CONCAT_WS('|', c.Estado, c.Id_Comprobante, "
                               "GROUP_CONCAT(d.Id_Item, '=', l.Facturado ORDER BY d.Id_Item)) "
                               "FROM ope_liquida_cab c JOIN ope_liquida_det l USING (Id_Liquidacion) "
                               "JOIN com_venta_det d ON d.Id_Registro = l.Id_RegDetVenta "
                               "WHERE c.Id_Liquidacion = ? GROUP BY c.Id_Liquidacion",
                               {id}),
                      (QStringList{QString::number(state), last, flags.join(',')}.join('|')))
                << "round " << round;
        }
    }

    // Each document took its item of a settlement, and what the settlements hold as invoiced is what the
    // documents took. The annulled settlements gave their 18.00 a day back to settle.
    EXPECT_EQ(
        sql_text(
            "SELECT COUNT(*) FROM ctb_docemitidos_det WHERE Origen = 'L' AND Cantidad = 1 AND "
            "Id_Liquidacion_Id_Item IN (SELECT ope_enlace(c.Id_Liquidacion, d.Id_Item, c.Fec_Generacion) "
            "FROM ope_liquida_cab c JOIN ope_liquida_det l USING (Id_Liquidacion) "
            "JOIN com_venta_det d ON d.Id_Registro = l.Id_RegDetVenta WHERE l.Facturado = 1)")
            .toInt(),
        documents);
    EXPECT_EQ(settled_total("l.Facturado = 1"), invoiced);
    EXPECT_EQ(calculated(first, first.addDays(2 * rounds - 1)).total(), decimal(18 * annulled));
    EXPECT_EQ(settlement_numbers(), QString("%1|%1").arg(2 * rounds));
    expect_books_balance();
}

} // namespace
} // namespace morvel
