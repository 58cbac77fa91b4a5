/*
 * Plays a user at the item, warehouse, recipe, menu and report screens by pressing, typing and
 * picking, then compares the messages and rows shown with what SQL finds stored. Several tests
 * change the database behind an open screen, or make a write fail, to show that the screen neither
 * loses input nor trusts old data. The longest one follows a menu from programming to the
 * register, where each step needs the state left by the step before.
 */
#include "logistics/screens/production/frm_valornutricional.h"
#include "pos/screens/pickers.h"
#include "testing/books.h"
#include "testing/screen_test.h"
#include "testing/test_printers.h"

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class kitchen : public screen_test {
protected:
    // Presses no button at the end: the trailing newlines finish the dialog. It checks no result,
    // so callers can also use it for an ingredient that must be refused.
    void add_ingredient(const QString& id_item, const QString& cantidad)
    {
        user.press("Agregar Ingrediente");
        user.keys(id_item + '\n' + cantidad + "\n\n");
    }

    // Expects success itself, so it suits only valid entries. Part of a name is enough to pick a
    // recipe: LOMO finds LOMO SALTADO.
    void program(const QString& servicio, const QString& receta, const QString& cantidad)
    {
        user.press("Agregar");
        user.pick("Servicio", servicio);
        user.pick("Receta", receta);
        user.type("Cantidad", cantidad);
        EXPECT_EQ(press_and_read("Registrar"), "Programación Efectuada");
    }

    /// The length and the colour of a nutrient's bar.
    QString bar(const char* parameter) const
    {
        // parameter is the widget's object name and must exist in the current window. Width and
        // colour are joined without a separator, so 120 and #569cd6 give 120#569cd6.
        const auto* found = user.window().findChild<QWidget*>(parameter);
        return QString::number(found->width()) + found->palette().window().color().name();
    }
};

TEST_F(kitchen, an_item_gets_its_units_nutrients_and_prices)
{
    user.run("frm_undmed_listado");
    user.press("Agregar");
    user.keys("saco\nsc\nsa\n");
    EXPECT_EQ(press_and_read(), "Seleccione tipo de unidad");
    user.choose("Tipo", "Peso");
    press_and_read();

    user.run("frm_listado_items");
    user.press("Agregar");
    user.keys("\ncamote amarillo\ncamote\n");
    user.pick("Agrupador", "VERDURAS");
    user.pick("U.M. Compra", "SACO");
    // With the same unit for buying and consuming the factor is 1.0000; as soon as the units
    // differ, the user has to enter it.
    user.pick("U.M. Consumo", "SACO");
    EXPECT_EQ(user.shown("Factor Desglose"), "1.0000");
    user.pick("U.M. Consumo", "KILOGRAMO");
    EXPECT_EQ(press_and_read(), "Ingrese el factor de desglose");
    user.type("Factor Desglose", "50");
    user.tick("Ingrediente o Componente de Receta");
    // Ticking equipment clears the ingredient tick. That is why, once equipment is unticked again,
    // nothing is left and saving is refused.
    user.tick("Es Maquinaria / Utencilio / Equipamiento");
    user.tick("Es Maquinaria / Utencilio / Equipamiento", false);
    EXPECT_EQ(press_and_read(), "Debe de seleccionar al menos una caracteriticas");
    user.tick("Ingrediente o Componente de Receta");
    // Ingredient and catalogue item, unlike ingredient and equipment, can be ticked together.
    user.tick("Disponible en Catalogo de Punto de Venta");
    EXPECT_EQ(press_and_read(), "Datos del Items Grabado / Actualizado");

    user.select_row("ALMUERZO");
    EXPECT_TRUE(
        press_and_read("Configuración Nuticional").startsWith("El item seleccionado no esta habilitado"));
    // Opening the search empties the list until a text is entered.
    user.press("Buscar Item");
    EXPECT_THAT(user.rows(), IsEmpty());
    user.keys("amar\n\n");
    user.press("Configuración Nuticional");
    user.keys("1\n1160\n");
    EXPECT_EQ(press_and_read("Actualizar Datos"), "Valores nutricionales actualizados");

    user.press("Precio de Venta Locales");
    // The first price creates the record and the second edits it, which the log confirms below
    // with N and then E.
    for (const char* price : {"3.50\n\n", "10\n\n"}) {
        user.open_row("LC001");
        user.keys(price);
    }
    // The price is typed with tax included and split: 10.00 / 1.18 = 8.47, which leaves 1.53 of
    // tax.
    EXPECT_EQ(user.current_row(), "LC001|COMEDOR PLANTA ATE|8.47|1.53|10.00");
    user.open_row("LC002");
    EXPECT_EQ(press_and_read("Actualizar"), "Debe de registra un pago");
    user.close();
    EXPECT_EQ(sql_text("SELECT Fx_desglose, Caloria, Prec_Venta FROM log_items JOIN com_precventa USING "
                       "(Id_Item) WHERE Desc_Corta = 'CAMOTE'"),
              "50.0000|1160.0000|10.00");
    EXPECT_THAT(sql_rows("SELECT Accion FROM seg_bitacora WHERE Id_Tabla = 'COM01' ORDER BY Id_Registro"),
                ElementsAre("N", "E"));
}

TEST_F(kitchen, neither_a_failed_write_nor_a_closed_dialog_loses_a_price)
{
    user.run("frm_listado_items");
    user.select_row("ALMUERZO");
    user.press("Precio de Venta Locales");
    user.open_row("LC001");
    user.type("Venta", "10");
    {
        // Updates of the price table fail while this object lives; the braces end that before the
        // second attempt.
        const failing_writes broken("com_precventa", "UPDATE");
        EXPECT_EQ(press_and_read("Actualizar"), "fallo simulado");
    }
    // The dialog is still open with the 10 typed earlier, so pressing again is enough to store it.
    user.press("Actualizar");
    EXPECT_EQ(user.current_row(), "LC001|COMEDOR PLANTA ATE|8.47|1.53|10.00");

    // Another station changes the price that this list still shows.
    sql("UPDATE com_precventa SET Prec_Venta = 5.90 WHERE Id_Local = 'LC001'");
    user.open_row("LC001");
    // Closing without saving still refreshes the row, so the list shows the other station's price:
    // 5.90 = 5.00 + 0.90.
    user.close();
    EXPECT_EQ(user.current_row(), "LC001|COMEDOR PLANTA ATE|5.00|0.90|5.90");
}

TEST_F(kitchen, warehouses_change_only_on_the_cloud_server_and_movement_types_anywhere)
{
    user.run("frm_almacenes_listado");
    EXPECT_FALSE(user.enabled("Agregar"));
    // Opening a row has no effect on this connection: the title is still that of the list, not of
    // an edit dialog.
    user.open_row("PRINCIPAL");
    EXPECT_EQ(user.title(), "Listado de Almacenes");

    // The global connection is replaced first and the screen run afresh, so that it opens under
    // the cloud server's rules.
    oConexion = cnxmysql(cnxmysql::server::nube);
    user.run("frm_almacenes_listado");
    user.press("Agregar");
    user.keys("congelados\nfrío");
    EXPECT_EQ(press_and_read(), "Datos del registro de almacen grabados / actualizados");

    user.run("frm_movalmacen_listado");
    user.press("Agregar");
    user.choose("Tipo", "SALIDA");
    user.keys("\nmerma\nmerma");
    press_and_read();
    // What the form calls SALIDA is listed as EGRESO.
    EXPECT_TRUE(user.current_row().endsWith("|EGRESO|MERMA|1"));
}

TEST_F(kitchen, a_movement_type_in_use_keeps_its_direction)
{
    // Without stored movements of this type the refusal below could not occur, so the test stops
    // here if there are none.
    ASSERT_NE(sql_text("SELECT COUNT(*) FROM log_movalmacen_cab WHERE Id_Movimiento = '001'"), "0");
    user.run("frm_movalmacen_listado");
    user.open_row("INGRESO POR COMPRA");
    user.choose("Tipo", "SALIDA");
    user.type("Desc. Corta", "COMPRAS");
    EXPECT_THAT(press_and_read().toStdString(), HasSubstr("ya tiene movimientos en almacén"));
    // The refusal keeps what was typed, so putting the direction back is enough to save the new
    // description.
    EXPECT_EQ(user.shown("Desc. Corta"), "COMPRAS");
    user.choose("Tipo", "INGRESO");
    EXPECT_EQ(press_and_read(), "El movimiento en almacen ha sido grabado / actualizado");
    EXPECT_EQ(
        sql_text("SELECT CONCAT(Tipo_Movimiento, Desc_Corta) FROM log_movimientos WHERE Id_Movimiento = "
                 "'001'"),
        "ICOMPRAS");
    expect_books_balance();

    // A type just created has no movements yet, so its direction may still be turned round.
    user.press("Agregar");
    user.choose("Tipo", "SALIDA");
    user.keys("\nmerma\nmerma");
    press_and_read();
    user.press("Editar");
    user.choose("Tipo", "INGRESO");
    EXPECT_EQ(press_and_read(), "El movimiento en almacen ha sido grabado / actualizado");
    EXPECT_TRUE(user.current_row().endsWith("|INGRESO|MERMA|1"));
}

TEST_F(kitchen, a_recipe_is_stored_whole_or_kept_on_screen)
{
    user.run("frm_panelrecetas");
    user.press("Agregar Receta");
    user.keys("tacu tacu\n");
    user.pick("Grupo", "FONDO");
    user.type("Porciones", "4");
    EXPECT_EQ(press_and_read(), "La receta debe de tener ingredientes");
    add_ingredient("9", "120.5");
    // The second entry of item 9 is refused, not added to the first: the list further down still
    // shows 120.5000.
    add_ingredient("9", "1");
    EXPECT_EQ(user.message(), "El ingrediente ya esta registrado en esta receta");
    user.press("Agregar Ingrediente");
    user.keys("4\n");
    EXPECT_EQ(user.message(), "El item ingresado no esta habilitado para incluirse en una receta");
    // The dialog stays open after the refused item, so the search starts from there.
    user.press("Buscar");
    user.keys("aceite\n\n10\n\n");

    {
        // The ingredients cannot be written, so the recipe as a whole has to fail although its
        // heading could be stored.
        const failing_writes broken("prd_recetas_det", "INSERT");
        EXPECT_EQ(press_and_read(), "fallo simulado");
    }
    EXPECT_THAT(user.rows(), ElementsAre("ARROZ EXTRA|G|120.5000", "ACEITE VEGETAL|ML|10.0000"));
    user.press("Grabar");
    // Two attempts and one heading: the failed attempt left none behind.
    EXPECT_EQ(sql_text("SELECT COUNT(*) FROM prd_recetas_cab WHERE Descripcion = 'TACU TACU'"), "1");

    user.press("Editar Receta");
    {
        // Removing an ingredient from a stored recipe writes at once, without Grabar. When that
        // write fails, the line must stay in the list, hence still two rows.
        const failing_writes broken("prd_recetas_det", "DELETE");
        user.press("Quitar Ingrediente");
        EXPECT_EQ(user.answer("Si"), "Esta seguro de quitar:ARROZ EXTRA de la receta?");
        EXPECT_EQ(user.message(), "fallo simulado");
        EXPECT_EQ(user.rows().size(), 2);
    }
    user.tick("Activo", false);
    user.press("Grabar");
    // The closing 0 is the cleared Activo tick; the recipe remains in the list.
    EXPECT_TRUE(user.current_row().endsWith("|TACU TACU|PLATOS DE FONDO|4|0"));
}

TEST_F(kitchen, the_nutritional_panel_colours_each_total_by_its_band)
{
    // A base of 0 must not upset the sum: the calories come out as the 400 set on item 00010 in
    // the next statement.
    sql("UPDATE log_items SET Fx_Base_Nuticional = 0 WHERE Id_Item = '00014'");
    sql("UPDATE log_items SET Fx_Base_Nuticional = 150, Caloria = 400, Proteina = 17.5, Grasa = 26, Azucar = "
        "60 WHERE Id_Item = '00010'");
    user.start([] { show_modeless<frm_valornutricional>("00001"); });
    EXPECT_EQ(user.title(), "PAPA A LA HUANCAÍNA     [ 01 PORCION(ES)]");
    EXPECT_EQ(user.shown("Calorias"), "400.00");
    // The four totals land in four different colours, each entry being the bar's width followed by
    // its colour.
    EXPECT_THAT((QStringList{bar("NUT01"), bar("NUT02"), bar("NUT03"), bar("NUT06")}),
                ElementsAre("120#569cd6", "35#2ead70", "39#f0b84b", "150#d85c4a"));
}

TEST_F(kitchen, a_programmed_menu_is_approved_dispatched_enabled_and_offered_at_the_register)
{
    log_in("US003", "LC002");
    // Read before anything is dispatched, as the reference for the stock check further down.
    const decimal rice = stock_of("LC002", "00009");
    user.run("frm_prog_menu_local_dia");
    program("DESAYUNO", "ARROZ CON POLLO", "10");
    program("DESAYUNO", "LOMO", "50");
    // The line added last is the current one, so this annuls the LOMO and leaves the chicken.
    user.press("Anular");
    EXPECT_EQ(user.answer("Si"), "ESTA SEGURO DE ANULAR LA PROGRAMACIÓN DE: 50 LOMO SALTADO?");
    EXPECT_EQ(press_and_read("Aprobar Programación"), "Programación Aprobada");
    // Approval passes over the annulled line, which keeps its state. Only the first two rows are
    // compared because the day has other programming too.
    EXPECT_THAT(user.rows().mid(0, 2),
                ElementsAre("DESAYUNO|ARROZ CON POLLO|10|APROBADO", "DESAYUNO|LOMO SALTADO|50|ANULADO"));
    user.close();

    user.run("frm_despachar_porgramacion");
    user.pick("Almacen", "PRINCIPAL");
    user.select_row("DESAYUNO");
    EXPECT_THAT(user.rows("Items"), Contains("SAL DE COCINA|GRAMO|15.000000|"));
    user.picture("frm_despachar_porgramacion-ticked");
    // Leaving the warehouse search without a choice leaves nothing to dispatch. Picking the
    // warehouse again is enough afterwards; the row is not selected a second time.
    user.search("Almacen");
    user.close();
    EXPECT_EQ(press_and_read("Despachar"), "debe de seleccionar al menos un item de programacion");
    user.pick("Almacen", "PRINCIPAL");
    EXPECT_TRUE(press_and_read("Despachar").startsWith("Se ha generado el despacho con movimiemiento LC002"));
    // The 10 portions take 100 of rice each, 1000 in all; the annulled line takes nothing.
    EXPECT_EQ(stock_of("LC002", "00009"), rice - 1000);
    expect_books_balance();

    user.run("frm_habilitar_produccion");
    user.pick("Servicio", "DESAYUNO");
    user.choose("Programación", "ARROZ CON POLLO");
    // The quantity obtained may be lower than programmed: 9 of 10.
    user.type("Cantidad Obtenido", "9");
    user.choose("Tipo de Plato", "FONDO");
    EXPECT_EQ(press_and_read("Confirme"), "Producción habilitada para despacho en punto de venta");
    // That was the last dish to enable in this service, so a second message follows the
    // confirmation.
    EXPECT_EQ(user.message(), "No existe items para habilitar en este servicio");
    user.close();

    user.start([] { show_modal<frm_selmenu_x_dia>(day_id(today()), "LC0000000000001", "LC002"); });
    EXPECT_TRUE(user.has("ARROZ CON POLLO"));
}

TEST_F(kitchen, approval_and_annulment_test_the_stored_state_again)
{
    log_in("US003", "LC002");
    user.run("frm_prog_menu_local_dia");
    program("DESAYUNO", "LOMO", "5");
    program("DESAYUNO", "SOPA", "6");
    // The quantities 5 and 6 differ so that a statement can find each line by its quantity. This
    // one changes the soup's state while the screen still shows the old one.
    sql("UPDATE prd_programacion_menu SET Estado = 0 WHERE Porc_Solict = 6");
    EXPECT_TRUE(press_and_read("Aprobar Programación").startsWith("La programación cambió"));
    // No second message means no approval was reported. The LOMO, itself unchanged, stays
    // REGISTRADO: one changed line stops the approval of all.
    EXPECT_EQ(user.message(), "");
    EXPECT_EQ(user.current_row(), "DESAYUNO|LOMO SALTADO|5|REGISTRADO");

    // State 2 is what the list shows as APROBADO. The screen still believes the line is
    // REGISTRADO, so it offers to annul it and learns the truth on writing.
    sql("UPDATE prd_programacion_menu SET Estado = 2 WHERE Porc_Solict = 5");
    user.press("Anular");
    user.answer("Si");
    EXPECT_EQ(user.message(), "Esta linea no puede ser anulada");
    // The refusal also reads the list again, so the user sees the state that caused it.
    EXPECT_EQ(user.current_row(), "DESAYUNO|LOMO SALTADO|5|APROBADO");
}

TEST_F(kitchen, both_reports_print_the_period_of_a_site)
{
    test_printers printers;
    // Runs one report for the same site from the given day to tomorrow and returns the printed
    // text, so the two calls differ in command and first day.
    const auto print = [&](const char* comando, QDate desde) {
        user.run(comando);
        user.pick("Seleccione Local", "LURÍN");
        user.type("Desde", date_text(desde));
        user.type("Hasta", date_text(today().addDays(1)));
        user.press("Generar");
        return printers.print(user).text().toStdString();
    };
    EXPECT_THAT(print("frm_genera_rpt_programacion_menu", today().addYears(-1)),
                HasSubstr("Total de porciones 330"));
    EXPECT_THAT(print("frm_rpt_produccion_local_periodo", today()),
                HasSubstr("ALMUERZO LOMO SALTADO FONDO 40 40 0 40"));
}

} // namespace
} // namespace morvel
