/*
 * Plays the purchasing screens as different users, from a site's requirement through the office's
 * approval and the order to the goods receipt. The first test walks that whole path, and each step
 * works on what the step before has stored, so its order cannot change. The others take one screen
 * each and try its refusals, its questions on closing and what it leaves in the database.
 */
#include "testing/books.h"
#include "testing/screen_test.h"
#include "testing/test_printers.h"
#include "testing/text_matchers.h"

namespace morvel {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Negative days give a past date.
QString in_days(int days) { return date_text(today().addDays(days)); }

class purchasing_screens : public screen_test {
protected:
    // Does not look at the outcome, so a caller can use it for a line that must be refused and
    // read the message afterwards.
    void require_item(const QString& id_item, const QString& unit, const QString& cantidad)
    {
        user.press("Agregar Item");
        user.enter("Id. Item", id_item);
        user.choose("Und. Medida", unit);
        user.type("Cantidad", cantidad);
        user.press("Agregar");
    }

    // Fills in the heading and leaves the total and the lines to the caller. Series and number are
    // typed short on purpose: f001 and 77 are stored as F001 and 00000077.
    void start_receipt(const QString& supplier, const QString& number)
    {
        user.run("frm_ingcompra");
        user.pick("Almacen", "PRINCIPAL");
        user.pick("Documento", "FACTURA");
        user.pick("Emisor", supplier);
        user.enter("Serie y Numero", "f001");
        user.enter("Numero", number);
        user.enter("Fecha de Emisión", in_days(0));
        user.pick("Cond. Pago", "30 DÍAS");
    }
};

TEST_F(purchasing_screens, what_the_menu_needs_is_required_approved_ordered_and_received)
{
    test_printers printers;
    const decimal potatoes = stock_of("LC002", "00010");
    log_in("US003", "LC002");
    user.run("frm_requerimiento_compra_listado");
    user.press("Agregar Requerimiento");
    // A dining hall's user can require for the own site alone, so the field is closed.
    EXPECT_FALSE(user.enabled("Local"));
    user.choose("Tipo Requerimiento", "PROGRAMADO");
    user.enter("Desde", in_days(1));
    user.enter("Hasta", in_days(1));
    user.enter("Atender antes del", in_days(0));
    // The bar must not upset the stored text: the printed requirement at the end is expected to
    // read ALMUERZO DE MAÑANA.
    user.type("Justificación", "almuerzo|de mañana");
    user.press("Agregar Item");
    user.keys("10\ng\n500\n\n");
    // The menu's needs are added to the line entered by hand: 500 g of potatoes plus 16,200 g make
    // 16,700.
    user.press("Agregar Programación");
    EXPECT_THAT(user.rows(), AllOf(Contains("PAPA BLANCA|GRAMO|16,700.000000"),
                                   Contains("LOMO DE RES|KILOGRAMO|8.400000")));
    EXPECT_THAT(press_and_read(), Says("se grabo / actualizo correctamente"));
    user.close();

    // The office user takes over here, as a site can be chosen only at the office.
    log_in("US000", "LC000");
    user.run("frm_porcesar_requerimiento");
    user.pick("Seleccione Local", "LURÍN");
    user.press("Procesar Requerimiento");
    user.press("Aprobar todos los faltantes");
    // The button before this one asks which shortage is meant; this answers it.
    user.press("Solo lo que falta en stock");
    // The office sees kilograms where the site asked in grams. Potatoes: 16.7000 - 7.2000 - 0.0000
    // leaves 9.5000 to buy. Rice: the 12.8000 in stock covers the 4.8000 asked, so nothing is
    // approved.
    EXPECT_THAT(user.rows(), AllOf(Contains("1|PAPA BLANCA|KILOGRAMO|16.7000|7.2000|0.0000|9.5000"),
                                   Contains("0|ARROZ EXTRA|KILOGRAMO|4.8000|12.8000|30.0000|0.0000")));
    EXPECT_EQ(press_and_read("Procesar"), "Se ha procesado el requerimiento de compra");
    EXPECT_THAT(user.rows(), IsEmpty());
    user.close();

    user.run("frm_listado_ordenes");
    user.press("Agregar Orden");
    user.pick("Condición de  Pago", "CONTADO");
    user.enter("Fec. Atención", in_days(0));
    user.pick("Local de Recepción", "LURÍN");
    user.enter("Número de Documento", "20600000332");
    user.press("Cargar Items Aprobados");
    user.select_row("PAPA");
    user.press("Procesar");
    // No price is proposed for the potatoes, and a price of zero is refused, so one has to be
    // typed.
    EXPECT_EQ(press_and_read("Cargar"), "No puede registrar compra con precio unitario 0.00");
    user.type("Prec. Unitario", "2");
    user.press("Cargar");
    // 9.5 x 2.00 = 19.00, plus 18% tax of 3.42, gives 22.42.
    EXPECT_THAT(user.rows(), ElementsAre("PAPA BLANCA|KILOGRAMO|9.500000|2.0000|19.0000|3.4200|22.4200"));
    EXPECT_THAT(press_and_read(), Says("se ha grabado / actualizado correctamente"));
    // A registered order cannot be approved yet; it has to be closed first, which the next two
    // steps do.
    EXPECT_THAT(press_and_read("Aprobar Orden"), Says("su estado actual es: REGISTRADA"));
    user.press("Terminar Orden");
    EXPECT_THAT(press_and_read("Cerrar"), Says("se cerro de forma correcta"));
    EXPECT_THAT(press_and_read("Aprobar Orden"), Says("se ha aprobado"));
    user.press("Imprimir Orden");
    EXPECT_THAT(printers.print(user).text(), AllOf(Says("PAPA BLANCA 9.5 KG 2.00 19.00"), Says("22.42")));
    user.close();

    log_in("US003", "LC002");
    start_receipt("CAMPO FRESCO", "77");
    // The order amounts to 22.42. A document total 0.1501 above it is refused as incoherent, while
    // 22.57, exactly 0.15 above, is accepted below.
    user.enter("Total del Documento", "22.5701");
    user.press("Agregar O.C.");
    user.select_row("PAPA");
    user.press("Procesar");
    user.press("Registrar");
    // The order's line is already on this receipt, so nothing is left to add, although the receipt
    // is not saved yet.
    EXPECT_EQ(press_and_read("Agregar O.C."), "El proveedor no tiene ingresos pendientes en este local");
    EXPECT_THAT(press_and_read("Grabar  Movimiento"), Says("Incoherencia"));
    user.enter("Total del Documento", "22.57");
    user.enter("Fecha de Emisión", in_days(-2));
    // The due date follows the issue date: two days ago plus the 30 days of the payment condition
    // is 28 days from now.
    EXPECT_EQ(user.shown("Fecha de Vencimiento"), in_days(28));
    EXPECT_THAT(press_and_read("Grabar  Movimiento"), Says("se generó satisfactoriamente"));
    user.answer("No");

    // Bought in kilograms, stocked in grams: 9.5 kg add 9500.
    EXPECT_EQ(stock_of("LC002", "00010"), potatoes + 9500);
    expect_books_balance();
    // Base and tax are split from the document's total, not from the order's: 22.57 / 1.18 =
    // 19.1271, and 3.4429 is the rest.
    EXPECT_EQ(
        sql_text(
            "SELECT Serie, NumDoc, Afecto, Impuesto, Saldo FROM ctb_docxpagar WHERE Id_Emisor = '00003'"),
        "F001|00000077|19.1271|3.4429|22.5700");
    user.run("frm_listado_movalmacen_x_local");
    user.select_row("INGRESO POR COMPRA");
    user.press("Imprimir");
    EXPECT_THAT(printers.print(user).text(), AllOf(Says("FACTURA F001-00000077"), Says("9.5 KG")));
    user.close();
    user.run("frm_requerimiento_compra_listado");
    user.press("Imprimir Requerimiento");
    EXPECT_THAT(printers.print(user).text(),
                AllOf(Says("PAPA BLANCA 16,700 G 9.5 KG EN ORDEN"), Says("ALMUERZO DE MAÑANA")));
}

TEST_F(purchasing_screens, a_requirement_checks_its_dates_units_and_owner)
{
    log_in("US003", "LC001");
    user.run("frm_requerimiento_compra_listado");
    user.press("Editar Requerimiento");
    user.close();
    EXPECT_EQ(user.message(), "No puede gestionar requerimientos de otra persona");

    user.press("Agregar Requerimiento");
    user.choose("Tipo Requerimiento", "COMPLEMENTARIO");
    user.enter("Desde", in_days(10));
    user.enter("Hasta", in_days(16));
    // The period runs from day 10 to day 16. Day 10 falls inside it and day 20 after it, each with
    // its own message; day 9 is accepted.
    user.enter("Atender antes del", in_days(10));
    EXPECT_THAT(user.message(), Says("dentro del periodo"));
    user.enter("Atender antes del", in_days(20));
    EXPECT_THAT(user.message(), Says("anterior al inicio"));
    user.enter("Atender antes del", in_days(9));
    user.choose("Tipo Requerimiento", "EXTRAORDINARIO");
    // Changing to this type empties the period, and the menu can no longer be used to fill the
    // lines.
    EXPECT_EQ(user.shown("Desde"), "");
    EXPECT_EQ(press_and_read("Agregar Programación"), "EL tipo de Requermiento no puede ser: EXTRAORDINARIO");

    require_item("4", "PAQUETE", "2");
    // An item keeps one unit within a requirement. The 5 units are refused, while the packets
    // before and after add up: 2 + 3 = 5.
    require_item("4", "UNIDAD", "5");
    EXPECT_THAT(user.message(), Says("no son iguales"));
    require_item("4", "PAQUETE", "3");
    user.press("Agregar Item");
    user.press("Buscar");
    user.keys("café");
    user.open_row("CAFÉ PASADO - UNIDAD");
    user.keys("7\n\n");
    EXPECT_THAT(user.rows(),
                ElementsAre("AGUA MINERAL 625 ML|PAQUETE|5.000000", "CAFÉ PASADO|UNIDAD|7.000000"));
    press_and_read();

    user.press("Terminar Requerimiento");
    // A requirement can still be annulled after it was ended; from then on it opens for viewing
    // only.
    user.press("Anular");
    EXPECT_THAT(user.current_row(), Says("ANULADO"));
    user.press("Editar Requerimiento");
    EXPECT_EQ(user.title(), "Requerimeinto de Compra Solo visualización");
    EXPECT_FALSE(user.enabled("Grabar"));
}

TEST_F(purchasing_screens, lines_are_approved_one_by_one_and_the_rest_can_wait)
{
    user.run("frm_porcesar_requerimiento");
    user.pick("Seleccione Local", "ATE");
    user.press("Procesar Requerimiento");
    user.open_row("GALLETAS");
    // One step of the fourth decimal above the 1 requested is already too much.
    user.type("Cantd. Aprobar", "1.0001");
    EXPECT_EQ(press_and_read("Procesar"), "No puede aprobar compra mayor a lo solicitado");
    user.type("Cantd. Aprobar", "1");
    user.press("Procesar");
    // Buying although the stock suffices is allowed, but has to be confirmed.
    EXPECT_THAT(user.answer("Si"), Says("stock suficiente"));
    user.close();
    // A decided line counts as unsaved work, so closing asks first; No keeps the form open with
    // its decision.
    EXPECT_THAT(user.answer("No"), Says("cerrar sin grabar"));
    user.press("Procesar");
    // Answering No leaves the undecided line waiting, so the requirement stays in the list.
    user.answer("No");
    user.message();
    EXPECT_EQ(user.rows().size(), 1);
    // The line left waiting keeps state 1 with nothing approved; the decided one has state 2 and
    // its quantity of 1.
    EXPECT_THAT(sql_rows("SELECT Estado, Cantd_Aprobada FROM log_requerimiento_det WHERE Id_Requerimiento = "
                         "'LC0010000000002' ORDER BY Id_Item"),
                ElementsAre("1|0.000000", "2|1.000000"));
}

TEST_F(purchasing_screens, an_order_takes_unrequired_items_and_is_saved_on_closing_after_a_removal)
{
    test_printers printers;
    user.run("frm_listado_ordenes");
    user.press("Agregar Orden");
    user.pick("Condición de  Pago", "CONTADO");
    user.enter("Fec. Atención", in_days(1));
    user.pick("Local de Recepción", "LURÍN");
    user.enter("Número de Documento", "20999999999");
    EXPECT_EQ(user.message(), "No se encuentra el ruc registrado");
    // An unknown number selects no supplier, so saving is refused for that reason.
    EXPECT_EQ(press_and_read(), "Seleccione Proveedor");
    user.press("Buscar Proveedor");
    user.open_row("ABARROTES");
    EXPECT_EQ(user.shown("Teléfonos"), "015550141 | 955501410");
    EXPECT_THAT(press_and_read(), Says("Debe de agregar detalle"));

    user.press("Cargar Items Aprobados");
    user.select_row("ARROZ");
    user.press("Procesar");
    // The price is proposed for this item, so the line can be loaded as it is.
    EXPECT_EQ(user.shown("Prec. Unitario"), "3.8000");
    user.press("Cargar");
    user.press("Agregar Item");
    user.enter("Id. Item", "9");
    // An unknown item must clear the description of the one found before, or the line would seem
    // to be about item 9.
    user.enter("Id. Item", "999");
    user.message();
    EXPECT_EQ(user.shown("Descripción"), "");
    user.keys("9\n5\n4\n\n");
    // Both entries of the same item become one line: 25 at 3.80 is 95, 5 at 4.00 is 20, together
    // 30 for 115.00. The price shown is the latest one, so it does not multiply out to the total.
    EXPECT_THAT(user.rows(), ElementsAre("ARROZ EXTRA|KILOGRAMO|30.000000|4.0000|115.0000|20.7000|135.7000"));
    press_and_read();

    user.press("Editar Orden");
    user.press("Quitar Linea");
    user.answer("Si");
    // Closing after a removal saves without a press of the save button, so the stored order cannot
    // keep a line that is gone from the screen.
    user.close();
    EXPECT_THAT(user.message(), Says("se ha grabado / actualizado correctamente"));
    EXPECT_THAT(user.current_row(), Says("|0.0000|REGISTRADA"));
    user.press("Imprimir Orden");
    EXPECT_THAT(printers.print(user).text(), Says("Sin aprobar"));
    // The line taken off the order goes back to state 2, that of an approved line, and can be
    // ordered again.
    EXPECT_EQ(sql_text("SELECT Estado FROM log_requerimiento_det WHERE Id_Registro = 'LC0020000000002'"),
              "2");
}

TEST_F(purchasing_screens, a_supplier_is_registered_once_and_preferred_for_an_item)
{
    user.run("frm_proveedores_listado");
    user.press("Agregar");
    EXPECT_EQ(press_and_read(), "Seleccione documento de Identidad");
    user.pick("Tipo de Documento", "CONTRIBUYENTES");
    user.keys("20600000111\nmolino norte\nmolino\n\n015550199\n\nVentas@Molino.example\n");
    EXPECT_FALSE(user.enabled("Num. Cuenta"));
    // The number already belongs to another supplier. The form keeps the other fields, so
    // correcting the number is enough.
    EXPECT_THAT(press_and_read(), Says("ya está registrado para ABARROTES"));
    user.enter("Número de Documento", "20600000448");
    EXPECT_EQ(press_and_read(), "Datos del Proveedor grabados / actualizados");
    // The name is stored in capitals, the e-mail address as it was typed.
    EXPECT_EQ(sql_text("SELECT RazSocial, Email01 FROM log_proveedores WHERE NumDoc = '20600000448'"),
              "MOLINO NORTE|Ventas@Molino.example");
    user.close();

    user.run("frm_listado_items");
    user.select_row("ARROZ EXTRA");
    user.press("Proveedores");
    user.pick("Selecciona Proveedor", "CAMPO");
    EXPECT_EQ(press_and_read("Agregar"), "Este proveedor ya se ecuentra registrado");
    user.pick("Selecciona Proveedor", "MOLINO");
    user.press("Agregar");
    // Opening a supplier's row makes it the preferred one, shown by the leading 1; the others have
    // 0.
    user.open_row("MOLINO");
    user.select_row("CAMPO");
    user.press("Quitar");
    user.answer("Si");
    EXPECT_THAT(user.rows(), ElementsAre("1|MOLINO NORTE", "0|ABARROTES DEL CENTRO S.A.C."));
}

} // namespace
} // namespace morvel
