/*
 * Sells at the point of sale as a cashier would, by buttons, keys, barcode or fingerprint, and
 * checks the screen, the stored sales and what is printed. The fixture logs in as US001 at LC001,
 * whose register the demo data leaves open. Tests that are not about printing start with open(),
 * which sets the copies to zero; the others create a test_printers first and read the document
 * from it. todays_sales sums up the stored result in one text that also shows how each sale was
 * paid.
 */
#include "billing/tests/demo_documents.h"
#include "core/ui/dialogs.h"
#include "pos/screens/ventas_en_caja.h"
#include "pos/tests/demo_sales.h"
#include "testing/screen_test.h"
#include "testing/test_printers.h"
#include "testing/test_reader.h"

namespace morvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class point_of_sale : public screen_test {
protected:
    point_of_sale() { log_in("US001", "LC001"); }

    /// Opens the screen with no ticket to print.
    void open()
    {
        user.run("frm_caja");
        user.type("Copias", "0");
    }

    // Gives one line per sale of today, with its payments as method:amount sorted by method so
    // that the text is stable. For example, 19.00 paid three ways reads
    // 001:2.00,002:12.00,003:5.00. With no sales the text is empty.
    static QString todays_sales()
    {
        return sql_text(
            "SELECT RazSoc, Total, (SELECT GROUP_CONCAT(Id_Medio, ':', Monto ORDER BY Id_Medio) FROM "
            "com_venta_cobros c "
            "WHERE c.Id_Venta = v.Id_Venta) FROM com_venta_cab v WHERE Fecha = CURDATE() ORDER BY Id_Venta");
    }
};

TEST_F(point_of_sale, a_subsidised_lunch_and_a_drink_get_a_split_payment_and_a_signed_receipt)
{
    test_printers printers;
    user.run("frm_caja");
    user.keys("1003\n");
    EXPECT_EQ(user.shown("Nombres"), "MARÍA FLORES PEÑA");
    user.press("ALMUERZO");
    user.choose("Criterio", "Barra");
    // The barcode finds the item, 2 is the quantity and the last Enter adds it, all without
    // leaving the keyboard.
    user.keys("7750000000005\n2\n\n");
    EXPECT_THAT(user.rows(), ElementsAre("ALMUERZO|1|12.00", "GASEOSA 500 ML|2|7.00"));
    user.choose("Comprobante a Emitir", "BOLETA");
    user.picture("frm_caja-selling");

    user.press("Grabar Venta");
    // The subsidy pays the 12.00 of the lunch and cannot be edited. That leaves 7.00 for the other
    // methods, so 2 in cash alone is refused and 5 by card completes it.
    EXPECT_FALSE(user.enabled("SUBSIDIO"));
    user.type("EFECTIVO", "2");
    EXPECT_EQ(press_and_read("Registrar"), "El prorrateo de pago no coincide con el total a cobrar");
    user.type("TARJETA", "5");
    EXPECT_EQ(press_and_read("Registrar"), "Debe de Selecionar la Entidad Financiera para: TARJETA");
    user.keys("\ninterbank\n\n");
    // Five digits are not enough, so the focus stays in the box; with six the collection can be
    // registered.
    user.enter("Operación TARJETA", "12345");
    EXPECT_EQ(user.focused(), "Operación TARJETA");
    user.enter("Operación TARJETA", "123456");
    user.press("Registrar");

    EXPECT_EQ(todays_sales(), "MARÍA FLORES PEÑA|19.00|001:2.00,002:12.00,003:5.00");
    const record boleta =
        sql("SELECT * FROM ctb_docemitidos_cab WHERE Serie = 'B002' AND Fec_Emision = CURDATE()").first();
    // Status A followed by the total. The receipt covers only the 7.00 of the drinks, not the
    // subsidised lunch.
    EXPECT_EQ(boleta.text("Estado_Snt") + boleta.text("Importe_Total"), "A7.00");
    EXPECT_EQ(printers.document().qr(), boleta.text("Cadena_Qr"));
    // After the sale the screen is empty and waits for the next diner's code.
    EXPECT_THAT(user.rows(), IsEmpty());
    EXPECT_EQ(user.focused(), "Identificador");
    expect_books_balance();
}

TEST_F(point_of_sale, a_sale_left_without_a_document_says_why_and_prints_its_sale_ticket)
{
    test_printers printers;
    // Replaces the signer with one that rejects, which matters only for the second sale: the first
    // has nothing to invoice, since the subsidy covers all of it.
    set_parameter("PRG20", demo::fake_signer(demo::rejection));
    user.run("frm_caja");
    user.choose("Comprobante a Emitir", "BOLETA");
    user.enter("Identificador", "1001");
    user.press("ALMUERZO");
    user.press("Grabar Venta");
    EXPECT_TRUE(press_and_read("Registrar").startsWith("La venta no tiene items por facturar"));
    EXPECT_EQ(user.message(), "No se pudo generar el documento electrónico");
    // Without an electronic document the sale's own ticket is printed instead.
    EXPECT_EQ(printers.document().name, "rpttiket");

    user.tick("Cliente no Registrado");
    user.press("CAFÉ");
    user.press("Grabar Venta");
    user.type("EFECTIVO", "2.5");
    EXPECT_TRUE(press_and_read("Registrar").endsWith("RUC no válido"));
    EXPECT_EQ(printers.document().name, "rpttiket");
}

TEST_F(point_of_sale, a_queue_is_served_without_the_mouse)
{
    test_printers printers;
    user.run("frm_caja");
    for (const QString code : {"1001", "1008"}) {
        // The code identifies the diner, 2 finds the lunch, and the Enters after it accept the
        // quantity and add it. Alt+G then saves and one more Enter registers the payment, which
        // the subsidy covers in full.
        user.keys(code + "\n\n2\n\n\n");
        user.key(Qt::Key_G, Qt::AltModifier);
        user.keys("\n");
        EXPECT_THAT(printers.document().text().toStdString(), HasSubstr("ALMUERZO"));
    }
    // The finished sale has been cleared away, so saving again finds no items.
    user.key(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(user.message(), "Debe de tener detalle");
    EXPECT_EQ(todays_sales(), "ANA TORRES VEGA|12.00|002:12.00\nMARCO D'ANGELO RUIZ|12.00|002:12.00");

    // The same diner a second time on the same day goes over the allowed number of meals.
    user.keys("1001\n\n2\n\n\n");
    EXPECT_EQ(user.message(), "El comensal ya consumio el maximo permitido");
}

TEST_F(point_of_sale, nothing_is_sold_to_a_diner_who_was_dropped_or_is_not_active)
{
    open();
    user.enter("Identificador", "1007");
    user.press("AGUA");
    EXPECT_THAT(user.rows(), IsEmpty());

    const QString nobody = "Identifique al comensal o marque Cliente no Registrado";
    user.enter("Identificador", "1001");
    user.press("AGUA");
    // An unknown code also drops the diner identified before, so the sale cannot be saved under
    // the earlier name.
    user.enter("Identificador", "9999");
    EXPECT_EQ(user.message(), "El código de trabajador ingresado no esta registrado");
    EXPECT_EQ(press_and_read("Grabar Venta"), nobody);

    user.press("Buscar Comensal");
    user.keys("ramos\n\n");
    EXPECT_EQ(user.shown("Identificador"), "LC0010000000102");
    // Opening the search again and closing it without a choice drops the diner too.
    user.press("Buscar Comensal");
    user.close();
    EXPECT_EQ(press_and_read("Grabar Venta"), nobody);

    user.tick("Cliente no Registrado");
    EXPECT_EQ(press_and_read("ALMUERZO"), "Este item es solo para comensales registrados");
    user.enter("Valor a Buscar", "8");
    EXPECT_TRUE(user.message().startsWith("No es posible cargar información del item"));
    // Finds the item by part of its name and adds three. The last check shows that nothing of this
    // test was stored.
    user.press("Buscar");
    user.keys("galle\n\n3\n\n");
    EXPECT_EQ(user.shown("Total"), "6.50");
    EXPECT_EQ(todays_sales(), "");
}

TEST_F(point_of_sale, an_abandoned_or_failed_collection_is_tried_again_on_the_same_sale)
{
    open();
    user.tick("Cliente no Registrado");
    user.press("CAFÉ");
    user.press("Grabar Venta");
    // A customer who is not registered is not even offered the subsidy.
    EXPECT_FALSE(user.has("SUBSIDIO"));
    user.close();

    // Presses save again each time, as after an abandoned payment. The single row at the end shows
    // that the attempts share one sale and do not register a new one each.
    const auto pay = [this] {
        user.press("Grabar Venta");
        user.type("EFECTIVO", "2.5");
        return press_and_read("Registrar");
    };
    {
        const failing_writes broken("com_venta_cobros", "INSERT");
        // The message of the failed write reaches the cashier, while an empty one, as in the next
        // attempt, means success.
        EXPECT_EQ(pay(), "fallo simulado");
    }
    EXPECT_EQ(pay(), "");
    EXPECT_EQ(todays_sales(), "CLIENTE VARIOS / NO REGISTRADO|2.50|001:2.50");
}

TEST_F(point_of_sale, esc_asks_before_a_sale_on_screen_is_lost_and_closes_an_empty_one_at_once)
{
    const QString question = "Existen cambios que no se han grabado, ¿Desea cerrar sin grabar?";
    user.run("frm_caja");
    user.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(user.focused(), "Buscar por");
    user.picture("frm_caja-diner-criterion");
    user.key(Qt::Key_Escape);
    // With nothing entered, Esc goes straight back to the main window without asking.
    EXPECT_EQ(&user.window(), &window);

    open();
    user.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(user.focused(), "Comprobante a Emitir");
    user.picture("frm_caja-document");
    user.enter("Identificador", "1001");
    user.press("ALMUERZO");
    user.press("AGUA");
    user.key(Qt::Key_Escape);
    // No leaves the diner and the rows as they were; Yes closes the screen, and nothing is stored.
    EXPECT_EQ(user.answer("No"), question);
    EXPECT_EQ(user.shown("Nombres"), "ANA TORRES VEGA");
    EXPECT_THAT(user.rows(), ElementsAre("ALMUERZO|1|12.00", "AGUA MINERAL 625 ML|1|2.00"));
    user.key(Qt::Key_Escape);
    EXPECT_EQ(user.answer("Si"), question);
    EXPECT_EQ(&user.window(), &window);
    EXPECT_EQ(todays_sales(), "");
}

TEST_F(point_of_sale, the_keys_go_back_where_they_were_when_the_quick_consumption_opened_by_mouse_closes)
{
    open();
    user.choose("Registro Rápido", "ALMUERZO");
    // Puts the focus in the identifier before the button is pressed by mouse, so there is a place
    // to come back to.
    user.type("Identificador", "");
    user.press("Registro Rápido de Servicios");
    EXPECT_EQ(user.title(), "Registro de Consumo Rapido");
    user.close();
    EXPECT_EQ(user.focused(), "Identificador");
    // Typing without choosing a box proves that the keys really arrive there.
    user.keys("1001\n");
    EXPECT_EQ(user.shown("Nombres"), "ANA TORRES VEGA");
}

TEST_F(point_of_sale, after_a_refused_meal_the_cashier_types_on_in_the_items_value_box)
{
    const QString refusal = "El comensal ya consumio el maximo permitido";
    // Uses up the diner's meal for today, so that the lunch below is refused.
    demo::sell("1003", {demo::lunch});
    open();
    user.enter("Identificador", "1003");
    user.press("ALMUERZO");
    // The cast is to a reference, so it throws if the window in front is not the message.
    EXPECT_EQ(dynamic_cast<frm_mensaje&>(user.window()).texto(), refusal);
    user.key(Qt::Key_Return);
    EXPECT_EQ(user.focused(), "Valor a Buscar");
    EXPECT_EQ(user.shown("Valor a Buscar"), "");
    user.keys("4\n\n\n");
    EXPECT_THAT(user.rows(), ElementsAre("AGUA MINERAL 625 ML|1|2.00"));
    EXPECT_EQ(user.focused(), "Valor a Buscar");

    // Typed, the refused meal gives the keys back to the button that added it.
    user.keys("2\n\n\n");
    EXPECT_EQ(user.message(), refusal);
    EXPECT_EQ(user.focused(), "Agregar");
    EXPECT_THAT(user.rows(), ElementsAre("AGUA MINERAL 625 ML|1|2.00"));
}

TEST_F(point_of_sale,
       the_sales_of_a_register_without_any_are_headed_by_the_register_and_exported_all_the_same)
{
    // A second register, of the supervisor and without sales. The title must come from the
    // register itself, as there is no row to take it from.
    const QString id_caja = demo::open_another("LC001");
    user.start([&] { show_modal<frm_ventas_en_caja>(id_caja); });
    EXPECT_EQ(user.title(), "Ventas de la Caja: " + id_caja + "     Aperturada: " + date_text(today()) +
                                "          Usuario: SUPERVISOR");
    EXPECT_THAT(user.rows(), IsEmpty());
    user.picture("frm_ventas_en_caja without sales");

    // From here no program can open the exported file, so the message has to tell where it was
    // saved.
    desktop_without_programs();
    user.press("Exportar Data a Excel");
    // Waits for the message to appear, and stops the test if it does not, since the next check
    // reads it.
    ASSERT_TRUE(user.wait_until([&] { return user.title() == message_title; }));
    EXPECT_EQ(user.message(),
              "No se pudo abrir el archivo con ningún programa de este equipo.\nQuedó grabado en:\n" +
                  opened_files().value(0));
    EXPECT_TRUE(user.title().startsWith("Ventas de la Caja: "));
}

TEST_F(point_of_sale, a_finger_identifies_its_diner_and_an_unknown_one_nobody)
{
    test_reader reader{user};
    reader.enrol("LC0010000000102", 1);
    // The way of identifying diners is set before the screen is opened. Only finger 1 is enrolled,
    // so finger 2 must find nobody.
    oLoc.CritBusComensal = "H";
    open();
    reader.touch(2);
    EXPECT_EQ(user.message(), "Huella no registrada");
    reader.touch(1);
    EXPECT_EQ(user.shown("Nombres"), "LUIS RAMOS CHÁVEZ");
}

TEST_F(point_of_sale, a_site_that_controls_production_asks_for_the_dishes)
{
    log_in("US003", "LC002");
    user.run("frm_caja");
    // US003 has no register at this site until open_another gives one.
    EXPECT_EQ(user.message(), "El actual usaurio no tiene caja activas");
    demo::open_another("LC002");
    open();
    user.enter("Identificador", "2001");
    user.press("ALMUERZO");
    user.press("SOPA DE QUINUA");
    EXPECT_EQ(press_and_read("Registrar"), "Seleccione el segundo plato o fondo");
    // A meal whose dishes are not complete is not added when the window is closed.
    user.close();
    EXPECT_THAT(user.rows(), IsEmpty());

    user.press("ALMUERZO");
    // The Enters take a starter and a main course. Each dish must then show one portion dispatched
    // for today.
    user.keys("\n\n\n");
    user.press("Grabar Venta");
    user.press("Registrar");
    EXPECT_THAT(
        sql_rows(
            "SELECT Id_Programacion FROM prd_despacho_produccion WHERE Cantd_Despachada = 1 AND Id_Dia = ?",
            {day_id(today())}),
        ElementsAre(demo::starter, demo::main_course));
}

TEST_F(point_of_sale, a_cashier_sees_only_their_own_registers_and_a_supervisor_chooses)
{
    // Leaves two registers open at the site, so the single entry below shows that the cashier's
    // list is filtered.
    demo::open_another("LC001");
    user.run("frm_caja");
    EXPECT_EQ(user.entries("Caja Activas").size(), 1);
    user.close();

    log_in("US002", "LC001");
    user.run("frm_caja");
    // A supervisor has no register chosen from the start, and saving stays disabled until one is
    // picked.
    EXPECT_FALSE(user.enabled("Grabar Venta"));
    user.choose("Caja Activas", "CAJERA");
    EXPECT_EQ(user.focused(), "Identificador");
}

} // namespace
} // namespace morvel
