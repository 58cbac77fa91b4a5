#include "security/data/personnel_file.h"
#include "security/data/seguridad.h"
#include "testing/books.h"
#include "testing/database_test.h"
#include "tools/installer/installation.h"

namespace morvel {
namespace {

class warehouse_stations : public database_test {
protected:
    warehouse_stations() { log_in("US003", "LC002"); }
};

const QString anew(15, 'X'), potato = "00010", quinoa = "00013";

QString today_text() { return fecha_a_texto_sql(today()); }

QString order_text(const QString& id_supplier, const QStringList& lines)
{
    QStringList text{"C|" + anew + "|LC000|XXXXXXXXXX|C|" + today_text() + "|003|" + today_text() + '|' +
                     id_supplier + "|LC002|REPOSICIÓN DE LA COCINA|0|0|0|1|US000"};
    for (const QString& line : lines)
        text += "D|" + anew + '|' + line + "|US000";
    return text.join("\r\n");
}

/// Stores an order and approves it; its lines by item.
QStringList approved_order(const QString& id_supplier, const QStringList& lines)
{
    const QString id =
        sql("CALL log_grabar_ocompra(?)", {order_text(id_supplier, lines)}).first().text("Id_Orden");
    sql("UPDATE log_orden_cabecera SET Estado = 3, Id_User_Aprueba = 'US000' WHERE Id_Orden = ?", {id});
    return sql_rows("SELECT Id_Registro FROM log_orden_detalle WHERE Id_Orden = ? ORDER BY Id_Item", {id});
}

QString requirement_text(const QStringList& items)
{
    QStringList text{"C|" + anew + "|LC002|XXXXXXXXXX|00004|C|" + today_text() + '|' + today_text() + '|' +
                     today_text() + '|' + today_text() + "|PARA LA SEMANA|1|LC002"};
    for (const QString& item : items)
        text += "D|" + anew + '|' + anew + "|C|" + item + "|003|10|1|0|10|003|1| |1900-01-01|0| |";
    return text.join("\r\n");
}

/// Calls past the gateway a procedure that answers no flag and refuses with an error: what went wrong, or
/// nothing.
QString signalled(const QString& procedure, const QString& text)
{
    try {
        sql("CALL " + procedure + "(?)", {text});
        return {};
    } catch (const odbc::error& error) {
        return error.text();
    }
}

QString process(const QString& text) { return signalled("log_procesar_requerimeinto_compra", text); }
QString order(const QString& text) { return signalled("log_grabar_ocompra", text); }

// Eight stations of the kitchen's site at once, each round every kind of work once: dispatches and
// receipts on the same ingredients' stock, receipts of two suppliers that both make an item's first stock,
// and requirements and orders on the same counters and on one requirement. Each call goes past the
// gateway, so a deadlock fails the test instead of being tried again, and every kind of work must succeed.
TEST_F(warehouse_stations, dispatching_receiving_requiring_approving_and_ordering_at_once_lose_nothing)
{
    constexpr int rounds = 40;
    // An item a round, with no stock yet.
    sql("INSERT INTO log_items (Id_Item, Desc_Larga, Desc_Corta, Id_Grupo, Id_UM_Compra, Id_UM_Consumo, "
        "Fx_desglose, Receta, Control_Stock, Estado) "
        "SELECT CONCAT('Z', LPAD(seq, 4, '0')), 'NUEVO', 'NUEVO', 'LC0000000000024', '003', '004', 1000, 1, "
        "1, 1 "
        "FROM seq_0_to_39");
    QStringList lines{potato + "|100|2|" + anew, quinoa + "|100|5|" + anew};
    for (int round = 0; round < rounds; ++round)
        lines += QString("Z%1|1|1|").arg(round, 4, 10, QChar('0')) + anew;
    const std::array orders{approved_order("00003", lines), approved_order("00001", lines)};
    const decimal potato_before = stock_of("LC002", potato), quinoa_before = stock_of("LC002", quinoa);

    const auto receive = [&](int supplier, int round) {
        const QString number = QString::number(round).rightJustified(8, '0');
        const QStringList& order = orders[supplier];
        return fault(call("log_registro_ingeso_x_compra",
                          {QStringList{"F|001|" + QString(supplier ? "00001" : "00003") + "|F001|" + number +
                                           '|' + today_text() + "|003|" + today_text() + "|9.44|US003|LC002",
                                       "C|001|001", "D|" + order[0] + "|1|2|T001|" + number,
                                       "D|" + order[1] + "|1|5|T001|" + number,
                                       "D|" + order[2 + round] + "|1|1|T001|" + number}
                               .join("\r\n")}));
    };
    // A dish of today's dinner, approved for one portion, and what it takes.
    const auto dispatch = [](const QString& id_programacion, const QString& receta,
                             const QStringList& needs) {
        sql("INSERT INTO prd_programacion_menu (Id_Programacion, Id_Local, Correlativo, Id_Personal, "
            "Id_Fecha, "
            "Id_Receta, Id_Servicio, Porc_Solict, Estado) "
            "VALUES (?, 'LC002', RIGHT(?, 10), '00004', DATE_FORMAT(CURDATE(), '%Y%m%d'), ?, "
            "'LC0000000000003', "
            "1, 2)",
            {id_programacion, id_programacion, receta});
        return (QStringList{"C|LC002|001|" + today_text() + "|US003", "P|" + id_programacion} + needs)
            .join("\r\n");
    };

    // The round's requirement, and its lines: its potatoes approved, its quinoa waiting.
    QString requirement;
    QStringList requirement_lines;
    const struct {
        const char* what;
        std::function<QString(const QString& prepared, int round)> act;
        /// Made before the round for the station, or nothing.
        std::function<QString(int round, int station)> prepare = nullptr;
    } works[] = {{"dispatches soup",
                  [](const QString& text, int) { return fault(call("log_despachar_produccion", {text})); },
                  [&](int round, int station) {
                      return dispatch(QString("LC002T%1").arg(round * 8 + station, 9, 10, QChar('0')),
                                      "00002", {"D|" + potato + "|50", "D|" + quinoa + "|40"});
                  }},
                 {"dispatches beef",
                  [](const QString& text, int) { return fault(call("log_despachar_produccion", {text})); },
                  [&](int round, int station) {
                      return dispatch(QString("LC002T%1").arg(round * 8 + station, 9, 10, QChar('0')),
                                      "00004",
                                      {"D|00009|80", "D|" + potato + "|120", "D|00012|140", "D|00015|20"});
                  }},
                 {"receives from one supplier", [&](const QString&, int round) { return receive(0, round); }},
                 {"receives from another", [&](const QString&, int round) { return receive(1, round); }},
                 {"registers a requirement",
                  [](const QString&, int) {
                      return fault(call("log_registro_requerimiento_compra", {requirement_text({potato})}));
                  }},
                 {"approves the rest of a requirement",
                  [&](const QString&, int) {
                      return process(requirement + "|S\r\n" + requirement_lines[1] + "|10|US000");
                  }},
                 {"orders the approved part of that requirement",
                  [&](const QString&, int) {
                      return order(order_text("00003", {potato + "|10|2|" + requirement_lines[0]}));
                  }},
                 {"makes an order",
                  [](const QString&, int) { return order(order_text("00002", {"00011|5|12.5|" + anew})); }}};
    constexpr int stations = std::size(works);

    for (int round = 0; round < rounds; ++round) {
        requirement = call("log_registro_requerimiento_compra", {requirement_text({potato, quinoa})})
                          .id("Id_Requerimiento");
        requirement_lines = sql_rows(
            "SELECT Id_Registro FROM log_requerimiento_det WHERE Id_Requerimiento = ? ORDER BY Id_Item",
            {requirement});
        sql("CALL log_procesar_requerimeinto_compra(?)",
            {requirement + "|N\r\n" + requirement_lines[0] + "|10|US000"});
        // Every kind of work runs in every round, each time on another station.
        std::array<QString, stations> prepared;
        for (int n = 0; n < stations; ++n)
            if (const auto& prepare = works[(n + round) % stations].prepare)
                prepared[n] = prepare(round, n);
        race(stations, [&](int n) {
            const auto& work = works[(n + round) % stations];
            const QString wrong = work.act(prepared[n], round);
            EXPECT_EQ(wrong, "") << work.what << ", round " << round;
            return wrong.isEmpty();
        });
        EXPECT_EQ(sql_text("SELECT GROUP_CONCAT(Estado ORDER BY Id_Item) FROM log_requerimiento_det "
                           "WHERE Id_Requerimiento = ?",
                           {requirement}),
                  "3,2")
            << "round " << round;
    }

    // Each round two receipts of a kilo each, and one portion of soup (50 g of potato, 40 of quinoa) and of
    // beef (120 g of potato).
    EXPECT_EQ(stock_of("LC002", potato), potato_before + rounds * (2000 - 50 - 120));
    EXPECT_EQ(stock_of("LC002", quinoa), quinoa_before + rounds * (2000 - 40));
    EXPECT_EQ(
        sql_text("SELECT COUNT(*), MIN(Cantidad), MAX(Cantidad) FROM log_stocks WHERE Id_Item LIKE 'Z%'"),
        "40|2000.000000|2000.000000");
    expect_books_balance();
}

TEST_F(warehouse_stations, orders_of_approved_lines_and_the_approval_of_the_rest_of_them_all_go_through)
{
    constexpr int requirements = 4, rounds = 40;
    for (int round = 0; round < rounds; ++round) {
        // Requirements with their potatoes approved and their quinoa waiting. Two orders take the potatoes,
        // each of two requirements in the opposite order, while each requirement's quinoa is approved.
        std::array<QString, requirements> ids, quinoa_lines;
        std::array<QStringList, 2> orders;
        for (int r = 0; r < requirements; ++r) {
            ids[r] = call("log_registro_requerimiento_compra", {requirement_text({potato, quinoa})})
                         .id("Id_Requerimiento");
            const QStringList lines = sql_rows(
                "SELECT Id_Registro FROM log_requerimiento_det WHERE Id_Requerimiento = ? ORDER BY Id_Item",
                {ids[r]});
            ASSERT_EQ(process(ids[r] + "|N\r\n" + lines[0] + "|10|US000"), "");
            orders[r % 2].prepend(potato + "|10|2|" + lines[0]);
            quinoa_lines[r] = lines[1];
        }
        race(requirements + 2, [&](int n) {
            const bool ordering = n >= requirements;
            const QString wrong = ordering ? order(order_text("00003", orders[n - requirements]))
                                           : process(ids[n] + "|S\r\n" + quinoa_lines[n] + "|10|US000");
            EXPECT_EQ(wrong, "") << (ordering ? "order" : "approval") << ", round " << round;
            return wrong.isEmpty();
        });
    }
    EXPECT_EQ(
        sql_text(
            "SELECT GROUP_CONCAT(DISTINCT CONCAT(i.Desc_Corta, ' ', d.Estado)) FROM log_requerimiento_det d "
            "JOIN log_items i USING (Id_Item) WHERE d.Fec_Aprueba = CURDATE() AND d.Id_Item IN (?, ?)",
            {potato, quinoa}),
        "PAPA 3,QUINUA 2");
    expect_books_balance();
}

/// A requirement's state, and its lines' state, approved quantity and approver, by item.
QString decisions_on(const QString& id_requerimiento)
{
    return sql_text("SELECT c.Estado, GROUP_CONCAT(CONCAT_WS(' ', d.Estado, d.Cantd_Aprobada, "
                    "NULLIF(d.Id_User_Aprueba, '')) "
                    "ORDER BY d.Id_Item SEPARATOR ', ') "
                    "FROM log_requerimiento_cab c JOIN log_requerimiento_det d USING (Id_Requerimiento) "
                    "WHERE c.Id_Requerimiento = ? GROUP BY c.Estado",
                    {id_requerimiento});
}

// Two stations of the office approve two new requirements of seven items at once, beside a third that waits.
// Past the gateway, a deadlock fails the test instead of being tried again. Each round leaves the table as
// small as a young company's, where an approval that decides most of a requirement's lines would rather read
// the whole table than look its lines up one by one.
TEST_F(warehouse_stations, approvals_of_different_requirements_at_once_touch_only_their_own_lines)
{
    constexpr int rounds = 40;
    const QStringList wanted{"00009", potato, "00011", "00012", quinoa, "00014", "00016"};
    const int items = int(wanted.size()), decided = items - 1;
    // The decided lines alternate between 7.5 approved and none; the last line is left to the finishing.
    QStringList decisions;
    for (int line = 0; line < decided; ++line)
        decisions += line % 2 ? "0 0.000000 US000" : "2 7.500000 US000";
    const QString decided_lines = decisions.join(", ");

    for (int round = 0; round < rounds; ++round) {
        std::array<QString, 3> ids;
        std::array<QStringList, 3> lines;
        for (int r = 0; r < 3; ++r) {
            ids[r] =
                call("log_registro_requerimiento_compra", {requirement_text(wanted)}).id("Id_Requerimiento");
            lines[r] = sql_rows(
                "SELECT Id_Registro FROM log_requerimiento_det WHERE Id_Requerimiento = ? ORDER BY Id_Item",
                {ids[r]});
            ASSERT_EQ(lines[r].size(), items) << "round " << round;
        }
        // One finishes its requirement, which refuses its last line; the other leaves its own pending.
        const auto decide = [&](int r, const QString& finish) {
            QStringList text{ids[r] + '|' + finish};
            for (int line = 0; line < decided; ++line)
                text += lines[r][line] + (line % 2 ? "|0|US000" : "|7.5|US000");
            return text.join("\r\n");
        };
        const std::array texts{decide(0, "S"), decide(1, "N")};
        race(2, [&](int n) {
            const QString wrong = process(texts[n]);
            EXPECT_EQ(wrong, "") << "approval " << n << ", round " << round;
            return wrong.isEmpty();
        });
        EXPECT_EQ(decisions_on(ids[0]), "2|" + decided_lines + ", 0 0.000000") << "round " << round;
        EXPECT_EQ(decisions_on(ids[1]), "1|" + decided_lines + ", 1 0.000000") << "round " << round;
        EXPECT_EQ(decisions_on(ids[2]), "1|" + QStringList(items, "1 0.000000").join(", "))
            << "round " << round;

        for (const char* table : {"log_requerimiento_det", "log_requerimiento_cab"})
            sql(QString("DELETE FROM %1 WHERE Id_Requerimiento IN (?, ?, ?)").arg(table),
                {ids[0], ids[1], ids[2]});
    }
}

// What allows the office's approver to process requirements is the action of the position of his active
// contract. Taken away while an approval that has checked it is still open, it waits for the approval's
// commit; taken away first, it stops the approval, which waits to see it.
TEST_F(warehouse_stations,
       an_action_taken_away_or_a_contract_ended_during_an_approval_waits_for_it_or_stops_it)
{
    const held_change changes[] = {
        {"taking the position's action away", "prg_acciones_cargo_det", "DELETE",
         [] { return seguridad::procesar_acciones_cargo("LOG03", "001"); },
         "INSERT INTO prg_acciones_cargo_det VALUES ('LOG03', '001')"},
        {"ending the contract", "rhs_contratos", "UPDATE",
         [] { return personnel_file::end_contract("0000000001", today(), ""); },
         "UPDATE rhs_contratos SET Estado = 1 WHERE Id_Contrato = '0000000001'"},
    };
    const QString may_process =
        "SELECT COUNT(*) FROM rhs_contratos c JOIN prg_acciones_cargo_det a ON a.Id_Cargo = c.Id_Cargo "
        "WHERE c.Id_Personal = '00001' AND c.Estado = 1 AND a.Id_Accion = 'LOG03'";
    const auto new_requirement = [] {
        const QString id = call("log_registro_requerimiento_compra", {requirement_text({potato, quinoa})})
                               .id("Id_Requerimiento");
        return std::pair(id,
                         sql_rows("SELECT Id_Registro FROM log_requerimiento_det WHERE Id_Requerimiento = ? "
                                  "ORDER BY Id_Item",
                                  {id}));
    };

    for (const auto& [what, table, kind, change, undo] : changes) {
        {
            const auto [id, lines] = new_requirement();
            QString wrong = "not run";
            bool changed = false;
            held_writes held("log_requerimiento_cab", "UPDATE");
            one_waiting_for_the_other(
                held, [&] { wrong = process(id + "|S\r\n" + lines[0] + "|4|US000"); },
                [&] { changed = change(); });
            EXPECT_EQ(wrong, "") << what;
            EXPECT_TRUE(changed) << what;
            EXPECT_EQ(decisions_on(id), "2|2 4.000000 US000, 0 0.000000") << what;
            EXPECT_EQ(sql_text(may_process), "0") << what;
        }
        sql(undo);
        {
            const auto [id, lines] = new_requirement();
            const QStringList tables{"log_requerimiento_cab", "log_requerimiento_det"};
            const QString before = contents_of(tables);
            QString wrong = "not run";
            bool changed = false;
            held_writes held(table, kind);
            one_waiting_for_the_other(
                held, [&] { changed = change(); },
                [&] { wrong = process(id + "|S\r\n" + lines[0] + "|4|US000"); });
            EXPECT_EQ(wrong,
                      "El cargo del usuario ADMIN no le permite PROCESAR REQUERIMIENTOS DE COMPRA; que lo "
                      "haga un usuario cuyo cargo lo permita")
                << what;
            EXPECT_TRUE(changed) << what;
            EXPECT_EQ(contents_of(tables), before) << what;
            EXPECT_EQ(sql_text(may_process), "0") << what;
        }
        sql(undo);
    }
}

// Two buyers of the office decide the lines of one requirement while a log-in ends the contracts that ran out
// yesterday, which are theirs: COMPRADOR's contract has the greater key, though his user comes first. 20
// rounds with each held at its write until the other waits, and at once. An approval that checked them first
// keeps them until it commits; one that comes after is refused. Past the gateway, a deadlock fails the test
// instead of being tried again.
TEST_F(warehouse_stations, approvals_by_several_buyers_and_the_end_of_their_contracts_wait_for_each_other)
{
    constexpr int rounds = 20;
    const QString yesterday = fecha_a_texto_sql(today().addDays(-1));
    sql("INSERT INTO rhs_personal (Id_Personal, ApePat, Nombres) VALUES ('00006', 'ROJAS', 'PEDRO'), "
        "('00007', 'ROJAS', 'ELENA')");
    sql("INSERT INTO seg_usuarios (Id_User, Id_Perfil, User_Nombre, Id_Personal, Estado) "
        "VALUES ('US006', '001', 'COMPRADOR', '00006', 1), ('US007', '001', 'COMPRADORA', '00007', 1)");
    sql("INSERT INTO rhs_contratos (Id_Contrato, Id_Personal, Id_Local, Id_Area, Id_Cargo, Fec_Inicio, "
        "Fec_Final, SinFIn, Estado) "
        "VALUES ('0000000009', '00006', 'LC000', '001', '001', ?, ?, 0, 1), "
        "('0000000008', '00007', 'LC000', '001', '001', ?, ?, 0, 1)",
        {yesterday, yesterday, yesterday, yesterday});
    const QString may_not = " no le permite PROCESAR REQUERIMIENTOS DE COMPRA; que lo haga un usuario cuyo "
                            "cargo lo permita";
    const QStringList refusals{"El cargo del usuario COMPRADOR" + may_not,
                               "El cargo del usuario COMPRADORA" + may_not};
    const QStringList tables{"log_requerimiento_cab", "log_requerimiento_det"};
    enum order { ending_first, approving_first, at_once };

    for (int round = 0; round < rounds; ++round)
        for (const order each : {ending_first, approving_first, at_once}) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", order " << each);
            const QString id = call("log_registro_requerimiento_compra", {requirement_text({potato, quinoa})})
                                   .id("Id_Requerimiento");
            const QStringList lines = sql_rows(
                "SELECT Id_Registro FROM log_requerimiento_det WHERE Id_Requerimiento = ? ORDER BY Id_Item",
                {id});
            ASSERT_EQ(lines.size(), 2);
            const QString before = contents_of(tables);
            QString wrong = "not run", ending = "not run";
            const std::function<void()> approve = [&] {
                wrong = process(id + "|S\r\n" + lines[0] + "|4|US006\r\n" + lines[1] + "|3|US007");
            };
            const std::function<void()> end = [&] {
                try {
                    sql("CALL rhs_actualizar_fin_contratos()");
                    ending.clear();
                } catch (const odbc::error& error) {
                    ending = error.text();
                }
            };
            if (each == at_once) {
                race(2, [&](int n) {
                    n ? approve() : end();
                    return true;
                });
            } else {
                held_writes held(each == ending_first ? "rhs_contratos" : "log_requerimiento_det", "UPDATE");
                one_waiting_for_the_other(held, each == ending_first ? end : approve,
                                          each == ending_first ? approve : end);
            }

            EXPECT_EQ(ending, "");
            EXPECT_EQ(
                sql_text("SELECT GROUP_CONCAT(CONCAT_WS(' ', Id_Contrato, Estado, Fec_Final, Id_MotBaja) "
                         "ORDER BY Id_Contrato) FROM rhs_contratos WHERE Id_Personal IN ('00006', '00007')"),
                QString("0000000008 0 %1 001,0000000009 0 %1 001").arg(yesterday));
            if (each == approving_first || (each == at_once && wrong.isEmpty())) {
                EXPECT_EQ(wrong, "");
                EXPECT_EQ(decisions_on(id), "2|2 4.000000 US006, 2 3.000000 US007");
            } else {
                EXPECT_THAT(refusals, testing::Contains(wrong));
                EXPECT_EQ(contents_of(tables), before);
            }
            sql("UPDATE rhs_contratos SET Estado = 1, Id_MotBaja = '' WHERE Id_Personal IN ('00006', "
                "'00007')");
        }
}

} // namespace
} // namespace morvel
