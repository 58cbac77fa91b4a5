/*
 * Tests the life of a cash register against the database: opening it from a fund, selling and
 * collecting, closing it into a fund, and moving money in the fund itself. Money is followed
 * through the fund's balance, which an opening or an expense lowers and a closing or an income
 * raises. Where stations compete, race() runs them together and returns how many answered true, so
 * each lambda picks its return value to count one outcome. Where the order matters, held_writes
 * stops one side at its write while the other waits. Tests that alter shared rows put them back
 * before the next case relies on them.
 */
#include "billing/data/operaciones.h"
#include "pos/tests/demo_sales.h"
#include "security/data/personnel_file.h"
#include "security/data/seguridad.h"
#include "security/data/user_accounts.h"
#include "testing/approvers.h"

namespace morvel {
namespace {

using namespace demo;

// The logged-in user, US002, is also the approver that most openings and closings here pass, so a
// refusal comes from the value under test and not from the approver.
class cash_register : public database_test {
protected:
    cash_register() { log_in("US002", "LC001"); }
};

TEST_F(cash_register, opening_and_closing_refuse_what_would_break_the_fund)
{
    const decimal balance = balance_of(fund_ate);
    // US002 appears as the approver; the cashier who will answer for the register is a separate
    // argument, so the two can differ.
    const auto open = [](const QString& cashier, const QString& fund, decimal amount) {
        return caja::aperturar_caja({"LC001", day_id(today()), "US002", cashier, fund, amount}).mensaje();
    };
    const auto close = [](const QString& fund, decimal amount) {
        return caja::cerrar_caja({open_register, "US002", amount, fund}).mensaje();
    };
    const QString bad_fund = "Seleccione un fondo de operaciones activo de este local";
    EXPECT_EQ(open("US002", "", 0), bad_fund);
    EXPECT_EQ(open("US002", fund_lurin, 1), bad_fund);
    // One cent over the balance is the smallest excess, which pins the limit exactly.
    EXPECT_EQ(open("US002", fund_ate, balance + 0.01_d),
              "El fondo de operaciones no cuenta con saldo suficiente");
    EXPECT_EQ(open("US001", fund_ate, 1), "El responsable ya tiene una caja abierta en este local");
    EXPECT_EQ(open("US003", fund_ate, 1),
              "El responsable no está habilitado para aperturar caja en este local");
    EXPECT_EQ(close(fund_lurin, 1), bad_fund);
    EXPECT_EQ(close(fund_ate, -1), "El monto no puede ser negativo");
    // None of the refusals above may have moved money, so the balance has to be the one read at
    // the start.
    EXPECT_EQ(balance_of(fund_ate), balance);

    // Four stations try the same opening at once and exactly one may get a register; an empty id
    // means it was refused.
    EXPECT_EQ(race(4, [](int) { return !open_another("LC001", 10).isEmpty(); }), 1);
    EXPECT_EQ(race(4,
                   [](int) {
                       return bool(caja::cerrar_caja({open_register, "US002", 130, fund_ate}));
                   }),
              1);
    // Only the winners count: one opening took 10 from the fund and one closing put 130 into it.
    EXPECT_EQ(balance_of(fund_ate), balance - 10 + 130);
    expect_books_balance();
}

TEST_F(cash_register, a_sale_racing_the_closing_is_counted_in_it_or_refused)
{
    decimal closed_with;
    // Station 0 closes the register while stations 1 to 5 each try to sell one water. Station 0
    // returns false so that the result counts sales alone.
    const int sold = race(6, [&](int station) {
        if (station > 0)
            return sale_of("", {water}).registrar().has_value();
        // The item is not used afterwards; loading it takes a moment, which gives some sales the
        // chance to come before the closing.
        itmvta delay(water);
        EXPECT_TRUE(caja::cerrar_caja({open_register, "US002", 100, fund_ate}));
        // Read after the closing has committed: a sale that slipped in later would be missing here
        // and make this differ from the number sold.
        closed_with = caja::venta_items_x_caja(open_register).sum("Cantidad");
        return false;
    });
    EXPECT_EQ(closed_with, sold);
    // Every sale that did not succeed must have been refused for the closed register, not for a
    // deadlock or a timeout. With 3 sold, exactly 2 such messages are expected.
    EXPECT_EQ(messages(),
              QStringList(5 - sold, "No se pudo grabar la venta\rLa caja no está abierta en este local"));
}

TEST_F(cash_register, a_sale_cannot_be_collected_after_the_closing_and_shows_on_its_ticket)
{
    const QString id = sale_of("", {water}).registrar().value();
    ASSERT_TRUE(caja::cerrar_caja({open_register, "US002", 100, fund_ate}));
    EXPECT_FALSE(collect(id));
    EXPECT_EQ(message(), "No se pudo registrar el cobro\rLa caja de esta venta ya está cerrada");
    // The uncollected water of 2.00 is not lost from the closing ticket; it has a section of its
    // own.
    EXPECT_EQ(caja::rptcierre_caja(open_register).find("Seccion", "VENTAS SIN COBRO").number("Monto"), 2);
}

TEST_F(cash_register, two_stations_spending_the_same_balance_store_one_expense)
{
    ope_mov_fondo_operacion expense;
    expense.Id_Fondo = fund_ate;
    expense.Tipo_Movimiento = "E";
    expense.Id_Concepto = "LC0000000000004";
    // The expense takes the whole balance, so once one station has stored it the other finds
    // nothing left. If both had checked the balance before either wrote, both would pass.
    expense.Monto = balance_of(fund_ate);
    EXPECT_EQ(race(2, [&](int) { return operaciones::registrar_movimiento(expense).has_value(); }), 1);
    EXPECT_EQ(message(), "no cuenta con saldo suficiente para esta operación");
    EXPECT_EQ(balance_of(fund_ate), 0);
    expect_books_balance();
}

TEST_F(cash_register, a_collection_racing_the_closing_is_in_the_custody_or_refused)
{
    // 40 rounds of 4 registers make 160 closings, each racing one collection, to give rare
    // interleavings a chance to occur.
    constexpr int registers = 4, rounds = 40;
    const decimal opening = 10;
    const decimal balance = balance_of(fund_ate);
    decimal handed_over = 0;
    int refused = 0;
    for (int round = 0; round < rounds; ++round) {
        // Open registers at LC001 with 10.00, each with a collected cash sale and another waiting for one.
        sql("INSERT INTO cja_caja_cabecera (Id_Caja, Id_Local, Correlativo, Id_User, Id_Fondo, Fec_Apertura, "
            "Monto_Apertura, Estado) "
            "SELECT CONCAT('R', ?, '-', seq), 'LC001', LPAD(? + seq + 1, 10, '0'), 'US002', ?, CURDATE(), ?, "
            "1 "
            "FROM seq_0_to_3",
            {round, sql_text("SELECT COUNT(*) FROM cja_caja_cabecera WHERE Id_Local = 'LC001'").toInt(),
             fund_ate, opening});
        std::array<QString, registers> ids, waiting;
        for (int r = 0; r < registers; ++r) {
            // The same ids that the INSERT built with CONCAT: round 3, register 1 is "R3-1". The
            // round in the id also lets the queries below pick out one round with LIKE.
            ids[r] = QString("R%1-%2").arg(round).arg(r);
            const QString sale =
                "CV|LC001|" + ids[r] + "|XXXXXXXXXXXXXXX|001|41000001|ANA\r\nDV|00007|1|2.50|0";
            // The first sale is collected at once, so each register already holds 2.50 in cash.
            // The second stays uncollected and is the one that races the closing.
            ASSERT_TRUE(
                call("cja_registrar_cobro",
                     {"CV|" + call("cja_registrar_venta", {sale}).id("IdVenta") + "\r\nLP|001|2.50||"}));
            waiting[r] = call("cja_registrar_venta", {sale}).id("IdVenta");
        }

        // What "Cerrar Caja" does: read the figures, and hand over the opening and the cash that they show.
        // Shown figures that are no longer current are read again.
        const auto close = [&](const QString& id_caja) {
            // Each register has a single waiting sale, so its cash can change only once under the
            // closing. A stale first attempt is followed by a current one, and the third is a
            // margin.
            for (int attempt = 0; attempt < 3; ++attempt) {
                const decimal shown =
                    caja::resumen_mpagos_x_caja(id_caja).where("Id_Medio", cash).sum("Monto");
                // The last value is the cash that was shown. It lets the procedure notice a
                // collection made since the reading, instead of closing with an amount that leaves
                // that collection out.
                const action_result answer =
                    caja::cerrar_caja({id_caja, "US002", opening + shown, fund_ate, shown});
                // Only the changed-cash answer is worth another reading; success or any other
                // refusal ends the loop.
                if (answer || !answer.mensaje().startsWith("El efectivo de la caja ha cambiado"))
                    return bool(answer);
            }
            return false;
        };
        // Eight stations share four registers in pairs: 0 collects and 1 closes on register 0, 2
        // collects and 3 closes on register 1, and so on.
        const int collected = race(2 * registers, [&](int n) {
            // A closing returns true only when it failed. Normally it adds nothing and the result
            // is the number of collections; a failed closing would inflate it and upset the total
            // at the end.
            if (n % 2)
                return !close(ids[n / 2]);
            const action_result answer =
                call("cja_registrar_cobro", {"CV|" + waiting[n / 2] + "\r\nLP|001|2.50||"});
            // Losing the race to the closing is the one refusal allowed; a deadlock or any other
            // error fails here, because call() does not retry it.
            EXPECT_TRUE(answer || answer.mensaje() == "La caja de esta venta ya está cerrada")
                << answer.mensaje();
            return bool(answer);
        });
        // With 3 of the 4 waiting sales collected, 1 was refused in this round.
        refused += registers - collected;

        // Every closing counted what it closed over: the opening and the register's active cash collections.
        EXPECT_EQ(
            sql_rows(
                "SELECT c.Id_Caja FROM cja_caja_cabecera c WHERE c.Id_Caja LIKE ? "
                "AND (c.Estado <> 0 OR c.Monto_Cierre <> c.Monto_Apertura + (SELECT IFNULL(SUM(Monto), 0) "
                "FROM com_venta_cobros WHERE Id_Caja = c.Id_Caja AND Estado = 1 AND Id_Medio = ?))",
                {QString("R%1-%").arg(round), cash}),
            QStringList())
            << "round " << round;
        handed_over += sql("SELECT SUM(Monto_Cierre) AS s FROM cja_caja_cabecera WHERE Id_Caja LIKE ?",
                           {QString("R%1-%").arg(round)})
                           .first()
                           .number("s");
    }
    // The registers were inserted directly, so no opening amount left the fund, and it grows by
    // everything that the closings handed over.
    EXPECT_EQ(balance_of(fund_ate), balance + handed_over);
    // Each of the 160 registers gives its opening and first sale, 12.50, and each waiting sale
    // that was collected adds 2.50. With 30 refused that is 160 x 12.50 + 130 x 2.50 = 2325.
    EXPECT_EQ(handed_over, rounds * registers * (opening + 2.50_d) + (rounds * registers - refused) * 2.50_d);
    expect_books_balance();
}

TEST_F(cash_register, an_approver_who_is_not_an_active_holder_is_refused_and_nothing_is_written)
{
    const QString sale = sale_of("", {water}).registrar().value();
    // The order of the entries matters: each action ends by succeeding with US002, and the closing
    // shuts the register that the annulled sale belongs to. An annulment placed after it would be
    // refused for the closed register.
    const struct {
        const char* attribute;
        std::function<action_result(const QString&)> action;
    } actions[] = {
        {"012",
         [&](const QString& id) {
             return caja::anular_venta({sale, id, "ERROR"});
         }},
        {"009",
         [](const QString& id) {
             return caja::aperturar_caja({"LC001", day_id(today()), id, "US002", fund_ate, 10});
         }},
        {"010",
         [](const QString& id) {
             return caja::cerrar_caja({open_register, id, 100, fund_ate, 0});
         }},
    };
    const QStringList tables{"cja_caja_cabecera",
                             "com_venta_cab",
                             "com_venta_det",
                             "com_venta_cobros",
                             "cja_registro_anula_venta",
                             "ope_fondos",
                             "ope_mov_fondo_operacion",
                             "log_stocks",
                             "prg_tablas"};
    for (const auto& [attribute, action] : actions) {
        const auto approvers = false_approvers(attribute);
        // Taken anew for each action, since the successful call that ended the previous one did
        // write to these tables.
        const QString before = contents_of(tables);
        for (const auto& [approver, refusal] : approvers) {
            const action_result answer = action(approver);
            EXPECT_TRUE(answer.refused()) << attribute << ' ' << approver;
            EXPECT_EQ(answer.mensaje(), refusal) << attribute;
        }
        EXPECT_EQ(contents_of(tables), before) << attribute;
        // The same action with a rightful approver goes through, which proves that the refusals
        // were about the approver and not about some other value in the call.
        EXPECT_TRUE(action("US002")) << attribute;
    }
    expect_books_balance();
}

/// SUPERVISOR's opening of a register of his own at LC001 with 12.50, past the gateway's retries, and what it
/// stored.
class supervisors_opening {
public:
    // The object must be built before the competing change starts, since its members record the
    // state before the opening. This may then run on another thread, and the expectations read the
    // answer after both sides are done.
    void run()
    {
        answer_ = call("cja_apertura_caja", {"LC001", day_id(today()), "US002", "US002", fund_ate, amount});
    }
    bool opened() const { return bool(answer_); }

    /// Expects it refused, as by one who may not open a register there, and nothing stored.
    void expect_refused() const
    {
        EXPECT_EQ(fault(answer_), "El responsable no está habilitado para aperturar caja en este local");
        EXPECT_EQ(contents_of(tables), before_);
    }
    /// Expects his register, next in the site's numbers, whose amount left the fund; and closes it again.
    void expect_opened() const
    {
        // An assertion leaves only this method, so the caller still goes on to undo its change.
        ASSERT_TRUE(answer_) << fault(answer_);
        const QString id = answer_.id("Id_Caja");
        EXPECT_EQ(answer_.mensaje(), "Caja LC001-" + number_ + " aperturada");
        // The join with the fund movement checks both halves of the opening in one row: the
        // register as stored, and an expense of the same 12.50 linked to it.
        EXPECT_EQ(sql_text("SELECT CONCAT_WS('|', c.Correlativo, c.Id_User, c.Id_User_Autoriza, c.Id_Fondo, "
                           "c.Monto_Apertura, c.Estado, m.Tipo_Movimiento, m.Monto) "
                           "FROM cja_caja_cabecera c "
                           "JOIN ope_mov_fondo_operacion m ON m.Id_Registro = c.Id_Ope_Apertura "
                           "WHERE c.Id_Caja = ?",
                           {id}),
                  QStringList({number_, "US002", "US002", fund_ate, "12.50", "1", "E", "12.50"}).join('|'));
        EXPECT_EQ(balance_of(fund_ate), balance_ - amount);
        // Closing gives the 12.50 back and frees US002, who may not have two registers open at one
        // site; the next round could not open otherwise. The final 0 is the cash collected, as
        // nothing was sold.
        EXPECT_TRUE(call("cja_cierre_caja", {id, "US000", amount, fund_ate, 0}));
    }

private:
    inline static const decimal amount = 12.50_d;
    inline static const QStringList tables{"cja_caja_cabecera", "ope_fondos", "ope_mov_fondo_operacion",
                                           "prg_tablas"};
    // This and the two members below are read at construction, in this order, and are what the
    // expectations compare with.
    const decimal balance_ = balance_of(fund_ate);
    // The next number is the site's highest plus one, padded to ten digits: after "0000000002"
    // comes "0000000003".
    const QString before_ = contents_of(tables),
                  number_ =
                      QString::number(
                          sql_text("SELECT MAX(Correlativo) FROM cja_caja_cabecera WHERE Id_Local = 'LC001'")
                              .toInt() +
                          1)
                          .rightJustified(10, '0');
    // An empty record stands in until run() stores the real answer.
    action_result answer_{record()};
};

// SUPERVISOR opens a register of his own while his contract is ended, 20 rounds in each order and at once.
// The opening holds what it checked until it commits, and the ending waits for it; an ending that came first
// refuses the opening. Each call goes past the gateway's retries, and the ending runs in a transaction of its
// own, as its screen does: a deadlock fails the test.
TEST_F(cash_register, opening_a_register_while_its_cashiers_contract_ends_waits_for_it_or_is_refused)
{
    constexpr int rounds = 20;
    // The last day is fixed once, before the rounds, and compared as text with what the database
    // stores.
    const QString contract = "0000000003", last_day = fecha_a_texto_sql(today()), reason = "002";
    enum order { ending_first, opening_first, at_once };

    for (int round = 0; round < rounds; ++round)
        for (const order each : {ending_first, opening_first, at_once}) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", order " << each);
            supervisors_opening opening;
            bool ended = false;
            // Both are std::function rather than plain lambdas so that the conditional expressions
            // below can choose between them; two lambdas have different types.
            const std::function<void()> open = [&] { opening.run(); };
            const std::function<void()> end = [&] {
                ended = personnel_file::end_contract(contract, today(), reason);
            };
            if (each == at_once) {
                race(2, [&](int n) {
                    // Station 1 opens and station 0 ends the contract; which of them gets there
                    // first is left to chance.
                    n ? open() : end();
                    return true;
                });
            } else {
                // The first is held at its write, with what it locked in hand, until the other waits too.
                held_writes held(each == ending_first ? "rhs_contratos" : "cja_caja_cabecera",
                                 each == ending_first ? "UPDATE" : "INSERT");
                one_waiting_for_the_other(held, each == ending_first ? end : open,
                                          each == ending_first ? open : end);
            }

            // Ending the contract succeeds in every order. It may have to wait for the opening,
            // but the opening cannot make it fail.
            EXPECT_TRUE(ended);
            EXPECT_EQ(sql_text("SELECT CONCAT_WS('|', Estado, Fec_Final, Id_MotBaja) FROM rhs_contratos "
                               "WHERE Id_Contrato = ?",
                               {contract}),
                      "0|" + last_day + '|' + reason);
            // For the two fixed orders the outcome is known. At once, the opening's own answer
            // says who came first, and the checks then demand that the rest agrees: either nothing
            // stored and the proper refusal, or a complete register.
            if (each == ending_first || (each == at_once && !opening.opened()))
                opening.expect_refused();
            else
                opening.expect_opened();
            // Puts the contract in force again, or every later opening would be refused whatever
            // the order.
            sql("UPDATE rhs_contratos SET Estado = 1, Fec_Final = '1900-01-01', Id_MotBaja = '' "
                "WHERE Id_Contrato = ?",
                {contract});
        }
    expect_books_balance();
}

// The other changes that take from SUPERVISOR what lets him open a register: each waits for an opening that
// checked it, and one that came first refuses the opening.
TEST_F(cash_register, opening_a_register_while_its_cashier_loses_a_right_waits_for_it_or_is_refused)
{
    // Each entry gives a description, the table and kind of write at which the change is held, the
    // change itself, and the SQL that reverts it.
    const held_change changes[] = {
        {"taking the site away", "seg_user_local", "DELETE",
         [] { return seguridad::procesa_acceso_local("LC001", "US002"); },
         "INSERT INTO seg_user_local VALUES ('US002', 'LC001')"},
        {"taking the position's action away", "prg_acciones_cargo_det", "DELETE",
         [] { return seguridad::procesar_acciones_cargo("CJA01", "002"); },
         "INSERT INTO prg_acciones_cargo_det VALUES ('CJA01', '002')"},
        {"deactivating the user", "seg_usuarios", "UPDATE",
         [] {
             auto user = seguridad::registro_a_objeto<seg_usuarios>("US002");
             user.Estado = 0;
             return user_accounts::store_settings(user);
         },
         "UPDATE seg_usuarios SET Estado = 1 WHERE Id_User = 'US002'"},
        {"unlinking the person", "seg_usuarios", "UPDATE",
         [] { return user_accounts::unlink_person("US002"); },
         "UPDATE seg_usuarios SET Id_Personal = '00003' WHERE Id_User = 'US002'"},
    };

    for (const auto& [what, table, kind, change, undo] : changes)
        for (const bool change_first : {true, false}) {
            SCOPED_TRACE(testing::Message() << what << (change_first ? ", first" : ", second"));
            supervisors_opening opening;
            bool changed = false;
            const std::function<void()> open = [&] { opening.run(); };
            const std::function<void()> changing = [&] { changed = change(); };
            {
                // The block destroys this before the checks and before the undo, which writes to
                // the very table where the change was held.
                held_writes held(change_first ? table : "cja_caja_cabecera", change_first ? kind : "INSERT");
                one_waiting_for_the_other(held, change_first ? changing : open,
                                          change_first ? open : changing);
            }
            EXPECT_TRUE(changed);
            if (change_first)
                opening.expect_refused();
            else
                opening.expect_opened();
            sql(undo);
        }
    expect_books_balance();
}

// Whom the opening's screen lists is whom the opening lets be responsible for a register: SUPERVISOR at
// LC001, after each change behind the program's back.
TEST_F(cash_register, the_list_of_who_may_open_a_register_is_who_the_opening_lets)
{
    // Each case breaks a single condition for US002 and reverts it, so a wrong answer points at
    // that condition.
    const struct {
        const char *what, *change, *undo;
        bool may;
    } cases[] = {
        {"as in the demo", nullptr, nullptr, true},
        {"an inactive user", "UPDATE seg_usuarios SET Estado = 0 WHERE Id_User = 'US002'",
         "UPDATE seg_usuarios SET Estado = 1 WHERE Id_User = 'US002'", false},
        {"not of the site", "DELETE FROM seg_user_local WHERE Id_User = 'US002' AND Id_Local = 'LC001'",
         "INSERT INTO seg_user_local VALUES ('US002', 'LC001')", false},
        {"no person", "UPDATE seg_usuarios SET Id_Personal = '' WHERE Id_User = 'US002'",
         "UPDATE seg_usuarios SET Id_Personal = '00003' WHERE Id_User = 'US002'", false},
        {"the contract ended", "UPDATE rhs_contratos SET Estado = 0 WHERE Id_Contrato = '0000000003'",
         "UPDATE rhs_contratos SET Estado = 1 WHERE Id_Contrato = '0000000003'", false},
        {"a position that may not",
         "DELETE FROM prg_acciones_cargo_det WHERE Id_Accion = 'CJA01' AND Id_Cargo = '002'",
         "INSERT INTO prg_acciones_cargo_det VALUES ('CJA01', '002')", false},
        {"a position that is not in the catalogue",
         "UPDATE rhs_cargos SET Id_Cargo = '902' WHERE Id_Cargo = '002'",
         "UPDATE rhs_cargos SET Id_Cargo = '002' WHERE Id_Cargo = '902'", false},
        {"another contract in force, first by its key, of a position that may not",
         "INSERT INTO rhs_contratos (Id_Contrato, Id_Personal, Id_Local, Id_Area, Id_Cargo, Estado) "
         "VALUES ('0000000000', '00003', 'LC001', '001', '003', 1)",
         "DELETE FROM rhs_contratos WHERE Id_Contrato = '0000000000'", false},
    };
    const decimal balance = balance_of(fund_ate);
    for (const auto& [what, change, undo, may] : cases) {
        SCOPED_TRACE(what);
        // The first case has neither change nor undo: it shows that US002 is listed and allowed
        // when nothing is altered.
        if (change)
            sql(change);
        // The list and the opening are both compared with the same expected value, which is what
        // keeps them in agreement.
        EXPECT_EQ(bool(caja::personal_puede_aperturar_caja("LC001").find("Id_User", "US002")), may);
        const action_result opening =
            call("cja_apertura_caja", {"LC001", day_id(today()), "US002", "US002", fund_ate, 1});
        // A register opened by a case is closed with the 1 it took, so the balance at the end is
        // unchanged and the next case finds US002 without a register.
        if (opening)
            EXPECT_TRUE(call("cja_cierre_caja", {opening.id("Id_Caja"), "US000", 1, fund_ate, 0}));
        else
            EXPECT_EQ(fault(opening), "El responsable no está habilitado para aperturar caja en este local");
        EXPECT_EQ(bool(opening), may);
        if (undo)
            sql(undo);
    }
    EXPECT_EQ(balance_of(fund_ate), balance);
    expect_books_balance();
}

// Builds a valid movement on the demo fund. The concept has to match the type, so "E" takes the
// expense concept and anything else the income one.
ope_mov_fondo_operacion movement_of(const QString& tipo, decimal monto)
{
    return {.Id_Fondo = fund_ate,
            .Tipo_Movimiento = tipo,
            .Id_Concepto = tipo == "E" ? "LC0000000000004" : "LC0000000000003",
            .Desc_Adicional = "CAJA CHICA",
            .SinDocSustento = 1,
            .Monto = monto};
}

TEST_F(cash_register, stations_moving_one_fund_at_once_leave_its_balance_equal_to_its_movements)
{
    constexpr int stations = 8, rounds = 40;
    // Leaves just 10 in the fund, enough for two expenses of 4 and not a third, so the expenses
    // soon compete for the last of the balance.
    ASSERT_TRUE(operaciones::registrar_movimiento(movement_of("E", balance_of(fund_ate) - 10)));
    // Counted by several stations at once, hence atomic.
    std::atomic<int> incomes = 0, expenses = 0;
    for (int round = 0; round < rounds; ++round)
        race(stations, [&](int n) {
            // Odd stations bring in 1 and even ones take out 4, four of each kind in every round.
            const bool income = n % 2;
            if (!operaciones::registrar_movimiento(movement_of(income ? "I" : "E", income ? 1 : 4)))
                return false;
            ++(income ? incomes : expenses);
            return true;
        });
    EXPECT_THAT(messages(), testing::Each("no cuenta con saldo suficiente para esta operación"));
    // An income has no balance to run short of, so all 4 x 40 = 160 must be stored; a lower count
    // means that one was lost to a conflict.
    EXPECT_EQ(incomes, stations / 2 * rounds);
    EXPECT_GT(expenses, 0);
    // With 160 incomes and 42 expenses the fund would hold 10 + 160 - 168 = 2. Any update made
    // from a stale balance would break the equality.
    EXPECT_EQ(balance_of(fund_ate), 10 + incomes * 1 - expenses * 4);
    expect_books_balance();
}

TEST_F(cash_register, a_fund_movement_checks_again_the_fund_its_holder_and_its_concept)
{
    // Each change makes the same expense of 1 invalid in one way, as if it had happened after the
    // user's screen had loaded its data.
    const struct {
        const char *change, *undo, *refusal;
    } changes[] = {
        {"UPDATE ope_fondos SET Estado = 0", "UPDATE ope_fondos SET Estado = 1",
         "El fondo de operaciones no está activo"},
        {"UPDATE ope_fondos SET Id_Local = 'LC002' WHERE Id_Fondo = 'LC0010000000011'",
         "UPDATE ope_fondos SET Id_Local = 'LC001' WHERE Id_Fondo = 'LC0010000000011'",
         "El fondo de operaciones no es de este local; elija un fondo del local"},
        {"UPDATE ope_fondos SET Id_User_Resp = '00004' WHERE Id_Fondo = 'LC0010000000011'",
         "UPDATE ope_fondos SET Id_User_Resp = '00003' WHERE Id_Fondo = 'LC0010000000011'",
         "Ya no es el responsable de este fondo de operaciones; pida al responsable que registre el "
         "movimiento"},
        {"UPDATE ope_conceptos_fondo_operacion SET Estado = 0 WHERE Id_Concepto = 'LC0000000000004'",
         "UPDATE ope_conceptos_fondo_operacion SET Estado = 1 WHERE Id_Concepto = 'LC0000000000004'",
         "El concepto ya no está activo para este tipo de movimiento; elija otro concepto"},
        {"UPDATE ope_conceptos_fondo_operacion SET Tipo = 'I' WHERE Id_Concepto = 'LC0000000000004'",
         "UPDATE ope_conceptos_fondo_operacion SET Tipo = 'E' WHERE Id_Concepto = 'LC0000000000004'",
         "El concepto ya no está activo para este tipo de movimiento; elija otro concepto"},
    };
    const QStringList tables{"ope_fondos", "ope_mov_fondo_operacion", "gen_archivos"};
    const QString before = contents_of(tables);
    for (const auto& [change, undo, refusal] : changes) {
        sql(change);
        EXPECT_FALSE(operaciones::registrar_movimiento(movement_of("E", 1))) << change;
        EXPECT_EQ(message(), refusal);
        sql(undo);
    }
    // Compared after the undos, so this shows both that no refused movement left a trace and that
    // each undo restored the rows exactly.
    EXPECT_EQ(contents_of(tables), before);
    // The movement refused five times now passes, so those refusals came from the changes alone.
    EXPECT_TRUE(operaciones::registrar_movimiento(movement_of("E", 1)));
}

} // namespace
} // namespace morvel
