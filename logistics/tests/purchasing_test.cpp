/*
 * Follows purchases through the database from requirement to approval, order and receipt, and
 * checks at each stage what is refused and what the rows then hold. Requirements, approvals and
 * orders are objects made first and saved later, so some tests make one, let another act, and see
 * what the older one may still do. Where several stations race, one must win and the rest must get
 * the expected refusal. Expectations usually read the message and then the stored state, since a
 * refused call has to leave the rows as they were.
 */
#include "logistics/data/produccion.h"
#include "logistics/tests/demo_purchases.h"
#include "testing/approvers.h"
#include "testing/books.h"
#include "testing/text_matchers.h"

namespace morvel {
namespace {

using namespace demo;
using testing::ElementsAre;

// A requirement line's state and approved quantity, joined by a bar, as in "3|6.000000". In these
// tests 0 is a refused line, 2 an approved one and 3 one that is on an order; annulling that order
// takes it from 3 back to 2.
QString state_of(const QString& id_line)
{
    return sql_text("SELECT Estado, Cantd_Aprobada FROM log_requerimiento_det WHERE Id_Registro = ?",
                    {id_line});
}

using purchasing = database_test;

TEST_F(purchasing, an_edit_keeps_the_approvals_made_meanwhile)
{
    // Both are made before the approval below, so what they hold of the water line is out of date
    // by the time they save.
    requirement adding("LC001", kiosk), changing("LC001", kiosk);
    requirement_approval approval("LC001", kiosk);
    approval.decide(water_line, 6);
    ASSERT_TRUE(logistica::procesar_requerimiento(approval.text(false)));

    ASSERT_TRUE(adding.add(asked("00009", "004", 500)) && adding.save());
    // The 500 asked in unit 004 are also sent as 0.5 of unit 003, at 1000 to one.
    EXPECT_THAT(adding.text().text(),
                Says("|C|00009|004|500.000000|1|0.000000|0.500000|003|1000.0000| |1900-01-01|0| |\r\n"));
    // The object still sends the rice as a new line after its first save, so saving again would
    // put the item in twice.
    EXPECT_FALSE(adding.save());
    EXPECT_THAT(messages(), ElementsAre("Un item ya figura en el requerimiento",
                                        "No se pude registrar el requerimiento"));

    EXPECT_FALSE(changing.remove("00004"));
    EXPECT_THAT(message(), Says("ya fue aprobado"));
    // The save gives this refusal, not the add: the second message below is the one a failed save
    // leaves.
    EXPECT_FALSE(changing.add(asked("00004", "008", 1)) && changing.save());
    EXPECT_THAT(messages(), ElementsAre(Says("ya fue aprobado"), "No se pude registrar el requerimiento"));
    EXPECT_TRUE(changing.remove("00006"));

    // Closed by its site, it still waits for the undecided rice.
    ASSERT_TRUE(logistica::terminar_requerimiento(kiosk, purchase_state::closed));
    EXPECT_FALSE(logistica::terminar_requerimiento(kiosk, purchase_state::annulled));
    EXPECT_EQ(message(), requirement_processed);
    // Sent with true and no decisions, the approval finishes the requirement: the undecided rice
    // goes to 0, while the water keeps its state 2 and its 6.
    ASSERT_TRUE(logistica::procesar_requerimiento(requirement_approval("LC001", kiosk).text(true)));
    EXPECT_THAT(sql_rows("SELECT Id_Item, Estado, Cantd_Aprobada FROM log_requerimiento_det WHERE "
                         "Id_Requerimiento = ? ORDER BY Id_Item",
                         {kiosk}),
                ElementsAre("00004|2|6.000000", "00009|0|0.000000"));
    EXPECT_FALSE(requirement_approval("LC001", kiosk).header());
}

TEST_F(purchasing, generating_twice_doubles_and_the_office_counts_its_own_stock_once)
{
    requirement needs("LC002", {});
    needs.header.Tipo_Requerimiento = "P";
    needs.header.Fec_Atencion = today();
    needs.header.Fec_Desde = needs.header.Fec_Hasta = today().addDays(1);
    ASSERT_TRUE(needs.add_programming() && needs.add_programming());
    // From here the requirement is the office's own, so the site's stock and the main stock are
    // the same stock. Shown in both columns, it would add up to 60 instead of 30.
    needs.header.Id_Local = "LC000";
    ASSERT_TRUE(needs.save());

    const record rice =
        requirement_approval("LC000", needs.header.Id_Requerimiento).rows().find("Desc_Item", "ARROZ EXTRA");
    // Each of the two calls adds 4.8 of rice.
    EXPECT_EQ(rice.number("Solic"), 9.6_d);
    EXPECT_EQ(rice.number("StLocal") + rice.number("StPrinc"), 30);
}

TEST_F(purchasing, processing_never_touches_an_ordered_line)
{
    requirement_approval approval("LC001", kiosk);
    for (const decimal wrong : {-1_d, 10.0001_d}) {
        approval.decide(water_line, wrong);
        EXPECT_FALSE(logistica::procesar_requerimiento(approval.text(true)));
        // Reading the messages empties them, so each wrong quantity must leave exactly one of its
        // own.
        EXPECT_EQ(messages().size(), 1);
    }
    approval.decide(water_line, 6);
    ASSERT_TRUE(logistica::procesar_requerimiento(approval.text(false)) && order_of(water_line).save());
    // Repeating the decision already stored, 6, is accepted on an ordered line; a different one,
    // such as the 0 below, is refused.
    EXPECT_TRUE(logistica::procesar_requerimiento(approval.text(false)));
    approval.decide(water_line, 0);
    EXPECT_FALSE(logistica::procesar_requerimiento(approval.text(true)));
    EXPECT_THAT(message(), Says("ya está en una orden"));
    EXPECT_EQ(state_of(water_line), "3|6.000000");
}

TEST_F(purchasing, an_approved_line_is_on_one_order_until_that_is_annulled)
{
    QList<purchase_order> orders(4, order_of(approved_rice));
    // The non-const operator[] detaches a list that is shared. Detaching here keeps the racing
    // threads from doing it at the same time.
    orders.detach();
    EXPECT_EQ(race(4, [&](int station) { return orders[station].save(); }), 1);
    EXPECT_THAT(messages(), testing::Each(Says("ya está en otra orden")));
    const QString id =
        sql_text("SELECT Id_Orden FROM log_orden_detalle WHERE Id_DetRequer = ?", {approved_rice});

    // The editor is another user at another site, yet the order must keep the office and the user
    // that created it.
    log_in("US002", "LC001");
    purchase_order edited(id);
    ASSERT_TRUE(edited.add_unrequired("00010", 3, 10.1234_d, "US000") && edited.save());
    // Its own first save changed the order, so what this object loaded is already out of date.
    EXPECT_FALSE(edited.save());
    EXPECT_THAT(message(), Says("La orden cambió"));
    // The new line adds 3 x 10.1234 = 30.3702 to the rice's 25 x 10.1234 = 253.0850, which makes
    // 283.4552. Tax at 18% is 51.0219 after rounding to four decimals.
    EXPECT_EQ(sql_text("SELECT Id_Local, User_Crea, Monto_Afecto, Monto_Impuesto, Monto_Total FROM "
                       "log_orden_cabecera WHERE Id_Orden = ?",
                       {id}),
              "LC000|US000|283.4552|51.0219|334.4771");

    {
        // While this lives, updates of the order's header fail. The annulment and the removal must
        // then undo whatever they did to the requirement line, which stays ordered.
        const failing_writes failing("log_orden_cabecera", "UPDATE");
        EXPECT_FALSE(logistica::terminar_orden(id, purchase_state::annulled));
        EXPECT_FALSE(edited.remove("00009"));
        EXPECT_EQ(messages().size(), 2);
        EXPECT_EQ(state_of(approved_rice), "3|25.000000");
    }
    // Loaded while the order still stands, to try it after the annulment.
    purchase_order stale(id);
    ASSERT_TRUE(logistica::terminar_orden(id, purchase_state::annulled));
    EXPECT_EQ(state_of(approved_rice), "2|25.000000");

    ASSERT_TRUE(order_of(approved_rice).save());
    // Each operand must be false for the next to run, so all four calls are made and refused. None
    // may free the rice, which by now belongs to the new order.
    EXPECT_FALSE(stale.save() || stale.remove("00009") || logistica::aprobar_orden(id, "US000") ||
                 logistica::terminar_orden(id, purchase_state::annulled));
    EXPECT_THAT(messages(), testing::Each(Says(order_processed)));
    EXPECT_EQ(state_of(approved_rice), "3|25.000000");
}

TEST_F(purchasing, an_order_is_received_in_parts_and_only_as_ordered)
{
    const decimal before = stock_of("LC002", "00011");
    // Gives the refusal's text, or an empty string when the receipt is registered.
    const auto refusal = [](const goods_receipt& receipt) {
        const action_result answer = logistica::registrar_ingreso_x_compra(receipt.text());
        return answer ? QString() : answer.mensaje();
    };
    EXPECT_THAT(refusal(chicken_receipt("1", 5)), Says("para este local"));
    log_in("US003", "LC002");
    // The copy is taken before the supplier is changed below, so each receipt has a single thing
    // wrong.
    goods_receipt other_supplier = chicken_receipt("1", 5), too_cheap = other_supplier;
    other_supplier.invoice.Id_Emisor = "00001";
    too_cheap.invoice.Total -= 0.1501_d;
    EXPECT_THAT(refusal(other_supplier), Says("de este proveedor"));
    EXPECT_THAT(refusal(too_cheap), Says("Incoherencia"));
    EXPECT_THAT(refusal(chicken_receipt("1", -5)), Says("mayores a cero"));
    sql("UPDATE log_orden_cabecera SET Estado = 2");
    EXPECT_THAT(refusal(chicken_receipt("1", 5)), Says("orden aprobada"));
    sql("UPDATE log_orden_cabecera SET Estado = 3");

    EXPECT_EQ(refusal(chicken_receipt("1", 15)), "");
    EXPECT_THAT(refusal(chicken_receipt("1", 15)), Says("ya está registrado"));
    // Of the 40 ordered, 15 have come in, so 25 are pending.
    EXPECT_EQ(logistica::items_para_ingreso_x_compra_local_proveedor("LC002", "00002").sum("Cantidad"), 25);
    // The invoice numbers differ, 2 to 5, so no receipt is refused as a duplicate. Each asks for
    // all the 25 pending, and one alone fits.
    EXPECT_EQ(race(4,
                   [](int station) {
                       return chicken_receipt(QString::number(station + 2), 25).send().has_value();
                   }),
              1);
    EXPECT_THAT(messages(), testing::Each(Says("excede lo pendiente")));

    // Stock counts in the smaller unit: 15 + 25 = 40 received, at 1000 each.
    EXPECT_EQ(stock_of("LC002", "00011"), before + 40000);
    expect_books_balance();
    // 472 for 40 units is 11.80 each.
    EXPECT_EQ(sql_text("SELECT SUM(Saldo) FROM ctb_docxpagar WHERE Id_Emisor = '00002'"), "472.0000");
}

TEST_F(purchasing, an_approver_who_is_not_an_active_holder_is_refused_and_nothing_is_written)
{
    ASSERT_TRUE(order_of(approved_rice).save());
    const QString order =
        sql_text("SELECT Id_Orden FROM log_orden_detalle WHERE Id_DetRequer = ?", {approved_rice});
    ASSERT_TRUE(logistica::terminar_orden(order, purchase_state::closed));
    const QString menu = "LC0020000000001";
    sql("UPDATE prd_programacion_menu SET Estado = 1 WHERE Id_Programacion = ?", {menu});
    const QStringList tables{"log_orden_cabecera", "log_requerimiento_cab", "log_requerimiento_det",
                             "prd_programacion_menu"};

    // The first two actions are given the approver's id as an argument, while the third acts as
    // whoever is logged in, so it logs in first and takes its pretenders from another list.
    const struct {
        const char* guard;
        std::function<QList<false_approver>(const QString&)> pretenders;
        std::function<bool(const QString&)> action;
    } actions[] = {
        {"008", false_approvers, [&](const QString& id) { return logistica::aprobar_orden(order, id); }},
        {"001", false_approvers,
         [&](const QString& id) { return produccion::aprobar_programacion({menu}, id); }},
        {"LOG03", false_performers,
         [this](const QString& id) {
             log_in(id, "LC000");
             requirement_approval approval("LC001", kiosk);
             approval.decide(water_line, 6);
             return logistica::procesar_requerimiento(approval.text(false));
         }},
    };
    for (const auto& [guard, pretenders, action] : actions) {
        // Taken anew for each action, because the one before ended with a success that changed
        // these tables.
        const QString before = contents_of(tables);
        for (const auto& [id_user, refusal] : pretenders(guard)) {
            EXPECT_FALSE(action(id_user)) << guard << ' ' << id_user;
            EXPECT_EQ(message(), refusal) << guard;
        }
        EXPECT_EQ(contents_of(tables), before) << guard;
        // The same call goes through for a rightful holder, which shows that the refusals above
        // came from the person and not from the data.
        EXPECT_TRUE(action("US000")) << guard;
    }
}

} // namespace
} // namespace morvel
