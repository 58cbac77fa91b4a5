#include "billing/data/operaciones.h"
#include "pos/tests/demo_sales.h"

namespace morvel {
namespace {

using namespace demo;

class site_stations : public database_test {
protected:
    site_stations() { log_in("US002", "LC001"); }
};

QString sale_text(const QString& id_caja, const QStringList& lines)
{
    return (QStringList{"CV|LC001|" + id_caja + "|XXXXXXXXXXXXXXX|001|41000001|ANA"} + lines).join("\r\n");
}

const QString water_line = "DV|00004|1|2.00|0", soda_line = "DV|00005|1|3.50|0",
              biscuits_line = "DV|00006|1|1.50|0", coffee_line = "DV|00007|1|2.50|0";

/// Registers a sale and collects it whole in cash.
action_result sell(const QString& id_caja, const QStringList& lines, decimal total)
{
    const action_result sale = call("cja_registrar_venta", {sale_text(id_caja, lines)});
    if (!sale)
        return sale;
    const action_result collected =
        call("cja_registrar_cobro", {"CV|" + sale.id("IdVenta") + "\r\nLP|001|" + total.text() + "||"});
    return collected ? sale : collected;
}

/// An order of 100 boxes each of water and soda from ABARROTES DEL CENTRO to LC001, approved; its lines.
QStringList approved_order()
{
    const QString date = fecha_a_texto_sql(today()), anew = QString(15, 'X');
    const QString id = sql("CALL log_grabar_ocompra(?)",
                           {QStringList{"C|" + anew + "|LC001|XXXXXXXXXX|C|" + date + "|003|" + date +
                                            "|00001|LC001|REPOSICIÓN DEL QUIOSCO|2000|360|2360|1|US000",
                                        "D|" + anew + "|00004|100|10|" + anew + "|US000",
                                        "D|" + anew + "|00005|100|10|" + anew + "|US000"}
                                .join("\r\n")})
                           .first()
                           .text("Id_Orden");
    sql("UPDATE log_orden_cabecera SET Estado = 3, Id_User_Aprueba = 'US000' WHERE Id_Orden = ?", {id});
    return sql_rows("SELECT Id_Registro FROM log_orden_detalle WHERE Id_Orden = ? ORDER BY Id_Item", {id});
}

// Eight stations of one site at once, each round every kind of work once, on the same counters, the same
// items' stock and the same fund. Each call goes past the gateway, so a deadlock fails the test instead of
// being tried again, and every kind of work must succeed every time.
TEST_F(site_stations, selling_collecting_annulling_closing_receiving_and_moving_the_fund_at_once_lose_nothing)
{
    constexpr int rounds = 40;
    const QStringList order = approved_order();
    const decimal balance = balance_of(fund_ate);
    const decimal water_before = stock_of("LC001", water), soda_before = stock_of("LC001", soda),
                  biscuits_before = stock_of("LC001", "00006");
    const struct {
        const char* what;
        /// Made before the round on the station's register: a sale's id, or nothing.
        std::function<QString(const QString& id_caja)> prepare;
        /// What went wrong, or nothing.
        std::function<QString(const QString& id_caja, const QString& prepared, int round)> act;
    } works[] = {
        {"sells goods", nullptr,
         [](const QString& id_caja, const QString&, int) {
             return fault(sell(id_caja, {water_line, soda_line}, 5.50_d));
         }},
        {"sells goods in another order", nullptr,
         [](const QString& id_caja, const QString&, int) {
             return fault(sell(id_caja, {biscuits_line, soda_line, water_line}, 7));
         }},
        {"annuls a sale of goods",
         [](const QString& id_caja) {
             return sell(id_caja, {soda_line, water_line}, 5.50_d).id("IdVenta");
         },
         [](const QString&, const QString& id_venta, int) {
             return fault(call("cja_anular_venta", {id_venta, "US002", "ERROR"}));
         }},
        {"collects a sale",
         [](const QString& id_caja) {
             return call("cja_registrar_venta", {sale_text(id_caja, {coffee_line})}).id("IdVenta");
         },
         [](const QString&, const QString& id_venta, int) {
             return fault(call("cja_registrar_cobro", {"CV|" + id_venta + "\r\nLP|001|2.50||"}));
         }},
        {"closes a register",
         [](const QString& id_caja) { return sell(id_caja, {coffee_line}, 2.50_d).id("IdVenta"); },
         [](const QString& id_caja, const QString&, int) {
             const decimal shown = caja::resumen_mpagos_x_caja(id_caja).where("Id_Medio", cash).sum("Monto");
             return fault(call("cja_cierre_caja", {id_caja, "US002", shown, fund_ate, shown}));
         }},
        {"opens and closes a register", nullptr,
         [](const QString&, const QString&, int) {
             const action_result opened =
                 call("cja_apertura_caja", {"LC001", day_id(today()), "US002", "US002", fund_ate, 10});
             return fault(opened ? call("cja_cierre_caja", {opened.id("Id_Caja"), "US002", 10, fund_ate, 0})
                                 : opened);
         }},
        // The fund's screen writes in a transaction of its own, which is never tried again.
        {"moves the fund", nullptr,
         [](const QString&, const QString&, int round) {
             const bool income = round % 2;
             return operaciones::registrar_movimiento(
                        {.Id_Fondo = fund_ate,
                         .Tipo_Movimiento = income ? "I" : "E",
                         .Id_Concepto = income ? "LC0000000000003" : "LC0000000000004",
                         .Desc_Adicional = "CAJA CHICA",
                         .SinDocSustento = 1,
                         .Monto = 1})
                        ? QString()
                        : "not moved";
         }},
        {"receives goods", nullptr,
         [&](const QString&, const QString&, int round) {
             const QString date = fecha_a_texto_sql(today()),
                           number = QString::number(round).rightJustified(8, '0');
             return fault(call("log_registro_ingeso_x_compra",
                               {QStringList{"F|001|00001|F001|" + number + '|' + date + "|003|" + date +
                                                "|23.60|US002|LC001",
                                            "C|001|001", "D|" + order[0] + "|1|10|T001|" + number,
                                            "D|" + order[1] + "|1|10|T001|" + number}
                                    .join("\r\n")}));
         }},
    };
    constexpr int stations = std::size(works);

    for (int round = 0; round < rounds; ++round) {
        sql("INSERT INTO cja_caja_cabecera (Id_Caja, Id_Local, Correlativo, Id_User, Id_Fondo, Fec_Apertura, "
            "Estado) "
            "SELECT CONCAT('R', ?, '-', seq), 'LC001', LPAD(? + seq + 1, 10, '0'), 'US001', ?, CURDATE(), 1 "
            "FROM seq_0_to_7",
            {round, sql_text("SELECT COUNT(*) FROM cja_caja_cabecera WHERE Id_Local = 'LC001'").toInt(),
             fund_ate});
        // Every kind of work runs in every round, each time on another station.
        std::array<QString, stations> registers, prepared;
        for (int n = 0; n < stations; ++n) {
            registers[n] = QString("R%1-%2").arg(round).arg(n);
            if (const auto& prepare = works[(n + round) % stations].prepare) {
                prepared[n] = prepare(registers[n]);
                ASSERT_FALSE(prepared[n].isEmpty()) << works[(n + round) % stations].what;
            }
        }
        race(stations, [&](int n) {
            const auto& work = works[(n + round) % stations];
            const QString wrong = work.act(registers[n], prepared[n], round);
            EXPECT_EQ(wrong, "") << work.what << ", round " << round;
            return wrong.isEmpty();
        });
    }

    EXPECT_EQ(messages(), QStringList());
    // Each round entered 12 of water and of soda, sold two of each and annulled one, and sold one box of
    // biscuits; the fund got each closing's coffee, the opening back and a movement of 1.00 that changes
    // sign.
    EXPECT_EQ(stock_of("LC001", water), water_before + rounds * (12 - 2));
    EXPECT_EQ(stock_of("LC001", soda), soda_before + rounds * (12 - 2));
    EXPECT_EQ(stock_of("LC001", "00006"), biscuits_before - rounds);
    EXPECT_EQ(balance_of(fund_ate), balance + rounds * 2.50_d);
    expect_books_balance();
}

} // namespace
} // namespace morvel
