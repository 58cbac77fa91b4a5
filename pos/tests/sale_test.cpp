/*
 * Tests sales from the diner's identification to collection, annulment and settlement, with the
 * stock, portions and allowances they use up. Some tests go through the program's own objects: a
 * venta_en_curso is registered, and the id it gives is opened as a cobro_de_venta to be paid.
 * Others send the text format straight to the stored procedures, to show that the database itself
 * refuses what the program would not send. The last tests run several registers at once and then
 * check counts, numbers and books.
 */
#include "logistics/data/logistica.h"
#include "pos/data/consumo_rapido.h"
#include "pos/tests/demo_sales.h"

namespace morvel {
namespace {

using namespace demo;
using testing::ElementsAre;
using testing::HasSubstr;

class sale : public database_test {
protected:
    sale() { log_in("US001", "LC001"); }

    // Calls the procedure directly, without the client's checks. Tests write lines ending in a
    // plain newline, and this turns them into the CR LF that the format uses.
    static action_result send(const QString& procedure, QString text)
    {
        return sql("CALL " + procedure + "(?)", {text.replace("\n", "\r\n")});
    }

    // Builds the first line of a sale. The document and name are the same whatever the diner, so
    // the cases differ only in site, register and diner id.
    static QString header(const QString& diner, const QString& site = "LC001",
                          const QString& id_caja = open_register)
    {
        return QString("CV|%1|%2|%3|001|41000001|ANA\n").arg(site, id_caja, diner);
    }

    // Gives the stored lines in order, columns parted by '|' and rows by a newline. The columns
    // are pasted into the SQL, so they can be expressions, such as a function call, as well as
    // names.
    static QString lines_of(const QString& id_venta, const QString& columns)
    {
        return sql_text("SELECT " + columns + " FROM com_venta_det WHERE Id_Venta = ? ORDER BY Id_Registro",
                        {id_venta});
    }

    const QString ana = "LC0010000000101";
};

TEST_F(sale, a_subsidised_lunch_and_drinks_are_stored_and_paid_in_three_ways)
{
    // Four entries give three lines: the long code is the soda's barcode and raises its quantity
    // to 2. The total is 12.00 + 2 x 3.50 + 2.50 = 21.50.
    venta_en_curso venta = sale_of("1004", {lunch, soda, "7750000000005", coffee});
    EXPECT_EQ(venta.total(), 21.50_d);
    EXPECT_EQ(venta.texto().text(),
              "CV|LC001|LC0010000000001|LC0010000000104|001|41000004|PEDRO CASTILLO RÍOS\r\n"
              "DV|00002|1|12.00|1\r\nDV|00005|2|3.50|0\r\nDV|00007|1|2.50|0\r\n");
    const decimal stock = stock_of("LC001", soda);
    const QString id = venta.registrar().value();
    // Registering again returns the same id instead of storing a second sale, so a repeated
    // attempt does no harm.
    EXPECT_EQ(venta.registrar(), id);

    auto cobro = cobro_de_venta::abrir(id).value();
    // The subsidised lunch has already filled the subsidy row with its 12.00; only the remaining
    // 9.50 is left to the cashier.
    EXPECT_EQ(row_of(cobro, subsidy).monto, 12);
    // Gives the refusal's message, or an empty text when the collection was stored.
    const auto refused = [&] { return cobro.registrar() ? QString() : message(); };
    row_of(cobro, cash).monto = -1;
    EXPECT_EQ(refused(), "El monto no puede ser negativo para: EFECTIVO");
    // These amounts fall short of the total, 12 + 4 + 5 = 21, yet the card's bank and operation
    // number are asked for first. The mismatch is reported once the card row is complete.
    row_of(cobro, cash).monto = 4;
    row_of(cobro, card).monto = 5;
    EXPECT_EQ(refused(), "Debe de Selecionar la Entidad Financiera para: TARJETA");
    row_of(cobro, card).id_entidad = "15001";
    EXPECT_EQ(refused(), "Debe de ingresar el numero de operación para: TARJETA");
    row_of(cobro, card).cod_opera = "123456";
    EXPECT_EQ(refused(), "El prorrateo de pago no coincide con el total a cobrar");
    // Now 12 + 4.50 + 5 = 21.50, the exact total.
    row_of(cobro, cash).monto = 4.5_d;
    EXPECT_EQ(cobro.texto().text(),
              "CV|" + id + "\r\nLP|001|4.50||\r\nLP|002|12.00||\r\nLP|003|5.00|15001|123456\r\n");
    EXPECT_EQ(refused(), "");
    EXPECT_EQ(refused(), "No se pudo registrar el cobro\rLa venta ya fue cobrada");

    // Prices include the tax: the 12.00 lunch splits into 10.17 and 1.83, and the two sodas' 7.00
    // into 5.93 and 1.07. Each pair adds up to its line's total.
    EXPECT_EQ(lines_of(id, "Id_Item, SDieta, SubTotal, Impuesto, Total, Subsidio"),
              "00002|1|10.17|1.83|12.00|1\n00005|0|5.93|1.07|7.00|0\n00007|0|2.12|0.38|2.50|0");
    EXPECT_EQ(caja::ventas_x_cja(open_register).find("Id_Venta", id).text("xFacturar"), "2");
    EXPECT_EQ(stock_of("LC001", soda), stock - 2);
    expect_books_balance();
}

TEST_F(sale, the_database_refuses_a_bad_sale_and_stores_nothing)
{
    // Gives the cases a register that exists but is closed, which is a different refusal from a
    // register of another site.
    const QString closed = open_another("LC001");
    ASSERT_TRUE(caja::cerrar_caja({closed, "US002", 0, fund_ate}));
    sql("UPDATE log_items SET Estado = 0 WHERE Id_Item = '00006'");
    const QString drink = "DV|00004|1|2.00|0\n", meal = "DV|00002|1|12.00|0\n";
    // Each text is paired with part of the expected message. The maximum is counted over the whole
    // sale, so two meals on one line and one meal on each of two lines both exceed it. Some cases
    // put a good drink line first, so that a later line's refusal must also undo the earlier one.
    const std::pair<QString, const char*> cases[] = {
        {"", "mal formado"},
        {header(ana) + "DV|00004|x|2.00|0\n", "mal formado"},
        {header(ana) + "DV|00004|1|2.00|0|\n", "mal formado"},
        {header(ana) + "DV|00004|1|2.00|7\n", "mal formado"},
        {header(ana), "no tiene detalle"},
        {header(ana, "LC002") + drink, "caja no está abierta"},
        {header(ana, "LC001", closed) + drink, "caja no está abierta"},
        {header("LC0019999999999") + drink, "comensal no está registrado"},
        {header("LC0010000000107") + drink, "no se encuentra activo"},
        {header(no_id) + meal, "solo para comensales registrados"},
        {header("LC0010000000106") + "DV|00003|1|10.00|0\n", "no tiene habilitado"},
        {header(ana) + "DV|00002|2|12.00|0\n", "maximo permitido"},
        {header(ana) + meal + meal, "maximo permitido"},
        {header(ana) + "DV|99999|1|2.00|0\n", "no está a la venta"},
        {header(ana) + "DV|00006|1|1.50|0\n", "no está a la venta"},
        {header(ana) + "DV|00004|0|2.00|0\n", "mayor que cero"},
        {header(ana) + "DV|00004|1.5|2.00|0\n", "mayor que cero"},
        {header(ana) + "DV|00004|1|-2.00|0\n", "mayor que cero"},
        {header(ana) + "DV|00007|999999999|2.50|0\n", "Cantidad"},
        {header(ana) + drink + "DV|00005|999|3.50|0\n", "stock suficiente de GASEOSA"},
        {header(ana) + "DV|00008|1|3.00|0\n", "stock suficiente de CHOCOLATE"},
        {header(ana) + drink + "DS|" + starter + "|00002\n", "no pertenece"},
        {header(ana) + meal + "DS|" + starter + "|00002\n", "no está habilitado"},
    };
    const QString everything =
        "CHECKSUM TABLE com_venta_cab, com_venta_det, log_stocks, log_movalmacen_det, prg_tablas";
    // Taken after the set-up above, whose own writes must not count as a change.
    const QString before = sql_text(everything);
    for (const auto& [text, reason] : cases) {
        const action_result answer = send("cja_registrar_venta", text);
        EXPECT_TRUE(answer.refused()) << text;
        EXPECT_THAT(answer.mensaje().toStdString(), HasSubstr(reason)) << text;
    }
    {
        // Makes the insertion of sale lines fail, to show that a fault in the middle of a sale,
        // and not just a refused check, leaves nothing behind.
        const failing_writes broken("com_venta_det", "INSERT");
        EXPECT_FALSE(sale_of("1001", {lunch, water}).registrar());
        EXPECT_TRUE(message().contains("fallo simulado"));
    }
    EXPECT_EQ(sql_text(everything), before);
}

TEST_F(sale, the_database_refuses_a_bad_collection)
{
    const QString id = sale_of("1001", {lunch, water}).registrar().value();
    const QString annulled = sale_of("", {water}).registrar().value();
    ASSERT_TRUE(caja::anular_venta({annulled, "US002", "ERROR"}));
    sql("UPDATE ctb_mpagcob SET Estado = 0 WHERE Id_Medio = '004'");
    // The sale is worth 14.00: a subsidised lunch of 12.00 and a water of 2.00. This beginning
    // pays the subsidy, so a case needs exactly 2.00 more to match.
    const QString start = "CV|" + id + "\nLP|002|12.00||\n";
    // Matching the total is not enough. 3.00 and -1.00 add up to the missing 2.00 but a negative
    // amount is refused, and 14.00 all in cash or all in subsidy matches the total but not the
    // subsidy of 12.00.
    const std::pair<QString, const char*> cases[] = {
        {start + "LP|001|2.00\n", "mal formado"},
        {"CV|NADA\nLP|001|2.00||\n", "no está registrada"},
        {"CV|" + annulled + "\nLP|001|2.00||\n", "anulada"},
        {"CV|" + id + "\n", "no coincide con el total"},
        {start + "LP|001|2.01||\n", "no coincide con el total"},
        {start + "LP|001|3.00||\nLP|001|-1.00||\n", "Monto no válido"},
        {start + "LP|004|2.00||\n", "no está activo"},
        {start + "LP|003|2.00| |123456\n", "entidad financiera"},
        {start + "LP|003|2.00|15001| \n", "número de operación"},
        {"CV|" + id + "\nLP|001|14.00||\n", "monto del subsidio"},
        {"CV|" + id + "\nLP|002|14.00||\n", "monto del subsidio"},
    };
    for (const auto& [text, reason] : cases)
        EXPECT_THAT(send("cja_registrar_cobro", text).mensaje().toStdString(), HasSubstr(reason)) << text;
    // After every refused text the sale still has no collection at all.
    EXPECT_TRUE(caja::cobros_x_venta(id).empty());
    EXPECT_FALSE(cobro_de_venta::abrir(annulled));
    EXPECT_EQ(message(), "La venta no tiene detalle por cobrar");

    // The payroll medium has to be active again, or the next refusal would be about the medium and
    // not about the unregistered diner.
    sql("UPDATE ctb_mpagcob SET Estado = 1 WHERE Id_Medio = '004'");
    EXPECT_FALSE(collect(sale_of("", {water}).registrar().value(), payroll));
    EXPECT_TRUE(message().endsWith("Solo un comensal registrado puede pagar con cargo a su empresa"));
}

TEST_F(sale, a_meal_charged_to_the_payroll_is_left_for_the_settlement)
{
    const QString id = sale_of("1005", {water, lunch}).registrar().value();
    EXPECT_EQ(caja::ventas_x_cja(open_register).find("Id_Venta", id).text("xFacturar"), "0");
    auto cobro = cobro_de_venta::abrir(id).value();
    // This diner's lunch carries no subsidy, so the collection offers no such row and the look-up
    // throws.
    EXPECT_THROW(row_of(cobro, subsidy), std::out_of_range);
    row_of(cobro, payroll).monto = 12;
    row_of(cobro, cash).monto = 2;
    ASSERT_TRUE(cobro.registrar());
    // The water paid in cash is settled already, while the lunch charged to the payroll is marked
    // as pending.
    EXPECT_EQ(lines_of(id, "Id_MPago, cja_linea_por_liquidar(Subsidio, Id_Item, Id_MPago)"), "001|0\n004|1");
}

TEST_F(sale, the_setting_that_covers_the_day_rules_whatever_its_state)
{
    // A raise that starts tomorrow closes today's setting, which still applies.
    sql("UPDATE com_comensal_set_serv SET Estado = 0, Fec_Fin = CURDATE() WHERE Id_Comensal = ?", {ana});
    // The end date 1900-01-01 means that the setting has no end. It starts tomorrow, so it must
    // not affect today's sale yet.
    sql("INSERT INTO com_comensal_set_serv VALUES "
        "('LC0019000000001', CURDATE() + INTERVAL 1 DAY, '1900-01-01', ?, 'LC0000000000002', 0, 5, 1, 1)",
        {ana});
    EXPECT_EQ(lines_of(sell("1001", {lunch}), "SDieta, Subsidio"), "0|1");
    venta_en_curso again = sale_of("1001", {});
    // Today's setting allows one lunch, which the sale above used up.
    EXPECT_FALSE(again.agregar(itmvta(lunch)));
    EXPECT_EQ(message(), "El comensal ya consumio el maximo permitido");

    // Both settings now cover today and the new one rules: a second lunch is allowed, and it is
    // stored as "1|0" where the first was "0|1".
    sql("UPDATE com_comensal_set_serv SET Fec_Ini = CURDATE() WHERE Id_Registro = 'LC0019000000001'");
    EXPECT_EQ(lines_of(sell("1001", {lunch}), "SDieta, Subsidio"), "1|0");
}

TEST_F(sale, a_worker_code_finds_the_likeliest_diner_and_never_one_without_a_code)
{
    const auto name = [](const auto& found) { return found ? found->nombre() : QString(); };
    sql("DELETE FROM com_local_cliente WHERE Id_Local = 'LC002' AND Id_Cliente = '00001'");
    // Blanks one diner's code, so that an empty or zero search at the end has someone whom it
    // could wrongly find.
    sql("UPDATE com_comensales_cllientes SET Cod_Trabajador = '' WHERE Cod_Trabajador = '1002'");
    sql("UPDATE com_comensales_cllientes SET Cod_Trabajador = '0045' WHERE Cod_Trabajador = '1003'");
    EXPECT_EQ(name(comensal_en_caja::por_codigo("1001")), "ANA TORRES VEGA");
    // Leading zeros do not count for a badge: "45" finds the code stored as "0045".
    EXPECT_EQ(name(comensal_en_caja::por_fotocheck("45")), "MARÍA FLORES PEÑA");
    EXPECT_EQ(comensal_en_caja::por_documento("001", "42000001")->empresa, "METALMECÁNICA ANDINA S.A.");
    EXPECT_FALSE(comensal_en_caja::por_id("LC0010000000107")->activo);

    log_in("US003", "LC002");
    // The code 1001 belongs to more than one diner. At LC002 it finds CÉSAR, where LC001 found
    // ANA.
    EXPECT_EQ(name(comensal_en_caja::por_codigo("1001")), "CÉSAR AGUILAR MUÑOZ");
    sql("UPDATE com_hist_alta_baja_comensal SET Estado = 0 WHERE Id_Comensal = 'LC0010000000112'");
    // Once his registration is inactive the same code falls back to ANA, although her company is
    // no longer linked to this site. The extra zero in front changes nothing.
    EXPECT_EQ(name(comensal_en_caja::por_fotocheck("01001")), "ANA TORRES VEGA");

    // Each search has to fail for the next to run, as || stops at the first success. The badge
    // search leaves two messages, so three failures give four.
    EXPECT_FALSE(comensal_en_caja::por_codigo(" ") || comensal_en_caja::por_fotocheck("0") ||
                 comensal_en_caja::por_id("LC001"));
    EXPECT_THAT(messages(),
                ElementsAre("El código de trabajador ingresado no esta registrado", "Comensal no registrado",
                            "Registro no valido", "El Id. de comensal ingresado no esta completo"));
}

TEST_F(sale, only_what_the_site_can_sell_loads_and_a_hostile_name_adds_no_line)
{
    sql("DELETE FROM com_precventa WHERE Id_Local = 'LC001' AND Id_Item = '00003'");
    // An empty code, an item just taken off sale here, one without stock and one that does not
    // exist: none of them loads as a valid item.
    for (const char* code : {"", "00003", "00008", "99999"})
        EXPECT_FALSE(itmvta(code).Valido) << code;
    EXPECT_EQ(caja::serv_alimentacion_x_local("LC001").size(), 2);
    EXPECT_TRUE(caja::stock_comercial_x_local("LC001").find("Id_Item", coffee));

    venta_en_curso venta = sale_of("1008", {water});
    // If this name went into the text as it is, its line break and bars would add a line selling 9
    // sodas at 0.01.
    venta.comensal->ApeMat = "X\r\nDV|00005|9|0.01|0";
    // One line is stored, and each CR, LF and bar in the name has become a space, hence the two
    // spaces after the X.
    EXPECT_EQ(lines_of(venta.registrar().value(), "Id_Item, RazSocial"),
              "00004|MARCO D'ANGELO X  DV 00005 9 0.01 0");
    // The diner is required even though this sale has been registered before; the earlier id does
    // not get past the check.
    venta.comensal.reset();
    EXPECT_FALSE(venta.registrar());
    EXPECT_EQ(message(), "Identifique al comensal o marque Cliente no Registrado");
}

TEST_F(sale, an_annulment_gives_back_stock_portions_and_the_allowance)
{
    log_in("US003", "LC002");
    const QString id_caja = open_another("LC002");
    // Leaves a single portion of the starter, so one sale is enough to take it off the list of
    // dishes offered.
    sql("UPDATE prd_despacho_produccion SET Cantd_Obtenida = 1 WHERE Id_Programacion = ?", {starter});
    const auto offered = [] {
        return bool(logistica::servicios_x_fecha_serv_local(day_id(today()), "LC0000000000002", "LC002")
                        .find("Id_Programacion", starter));
    };
    const decimal stock = stock_of("LC002", soda);
    const QString id = sell("2001", {soda, lunch}, id_caja);
    // The second line is the lunch, and both of its dishes were stored with it.
    EXPECT_EQ(caja::platos_x_servicios(caja::detalle_venta(id)[1].text("Id_Registro")).size(), 2);
    EXPECT_FALSE(offered());

    const auto annul = [&](const QString& reason = "ERROR") {
        return caja::anular_venta({id, "US003", reason}).mensaje();
    };
    EXPECT_EQ(annul(" "), "Ingrese el motivo de la anulación");
    // A tax document on just one line, the one without subsidy, blocks the annulment of the whole
    // sale.
    sql("UPDATE com_venta_det SET Id_Comprobante = 'D' WHERE Id_Venta = ? AND Subsidio = 0", {id});
    EXPECT_EQ(annul(), "La venta tiene un documento tributario emitido");
    sql("UPDATE com_venta_det SET Id_Comprobante = '' WHERE Id_Venta = ?", {id});
    sql("INSERT INTO ope_liquida_cab (Id_Liquidacion, Estado) VALUES ('L', 1)");
    sql("INSERT INTO ope_liquida_det (Id_Registro, Id_Liquidacion, Id_RegDetVenta) "
        "SELECT 'L', 'L', Id_Registro FROM com_venta_det WHERE Id_Venta = ? AND Subsidio = 1",
        {id});
    EXPECT_EQ(annul(), "La venta está incluida en una liquidación");
    // Only an active settlement blocks: with its state at 0 the same sale can be annulled, though
    // the settlement's line still exists.
    sql("UPDATE ope_liquida_cab SET Estado = 0 WHERE Id_Liquidacion = 'L'");
    EXPECT_EQ(annul(), "La venta ha sido anulada");
    EXPECT_EQ(annul(), "La venta está anulada");

    EXPECT_EQ(stock_of("LC002", soda), stock);
    EXPECT_TRUE(offered());
    EXPECT_TRUE(caja::resumen_mpagos_x_caja(id_caja).empty() && caja::rptcierre_caja(id_caja).empty());
    // The same diner can have lunch again today, so the annulment gave back the allowance as well
    // as the portion.
    const QString second = sell("2001", {lunch}, id_caja);
    ASSERT_TRUE(caja::cerrar_caja({id_caja, "US003", 0, fund_lurin}));
    EXPECT_EQ(caja::anular_venta({second, "US003", "TARDE"}).mensaje(),
              "La caja de esta venta ya está cerrada");
    expect_books_balance();
}

TEST_F(sale, a_dish_is_served_with_its_own_meal_on_its_day_while_portions_remain)
{
    log_in("US003", "LC002");
    const QString id_caja = open_another("LC002");
    // Gives "vendido" when the sale goes through, so a case that ought to be refused fails with a
    // readable text.
    const auto refusal = [&] {
        return sale_of("2001", {lunch}, id_caja).registrar() ? QString("vendido") : message();
    };
    const QString left = "SELECT Cantd_Obtenida - Cantd_Despachada FROM prd_despacho_produccion "
                         "WHERE Id_Programacion = ?";
    const struct {
        const char *change, *undo, *reason;
    } cases[] = {
        {"UPDATE prd_despacho_produccion SET Cantd_Obtenida = Cantd_Despachada WHERE Id_Programacion = ?",
         "UPDATE prd_despacho_produccion SET Cantd_Obtenida = Cantd_Despachada + 1 WHERE Id_Programacion = ?",
         "ya no tiene porciones"},
        {"UPDATE prd_despacho_produccion SET Id_Dia = DATE_FORMAT(CURDATE() - INTERVAL 1 DAY, '%Y%m%d') "
         "WHERE Id_Programacion = ?",
         "UPDATE prd_despacho_produccion SET Id_Dia = DATE_FORMAT(CURDATE(), '%Y%m%d') "
         "WHERE Id_Programacion = ?",
         "no está habilitado hoy"},
        {"UPDATE prd_programacion_menu SET Id_Servicio = 'LC0000000000001' WHERE Id_Programacion = ?",
         "UPDATE prd_programacion_menu SET Id_Servicio = 'LC0000000000002' WHERE Id_Programacion = ?",
         "no está habilitado hoy"},
    };
    for (const auto& [change, undo, reason] : cases) {
        sql(change, {starter});
        EXPECT_THAT(refusal().toStdString(), HasSubstr(reason)) << change;
        sql(undo, {starter});
    }
    // Still one portion: the refused sales took none. The next sale takes it and leaves 0.
    ASSERT_EQ(sql_text(left, {starter}), "1");
    EXPECT_EQ(refusal(), "vendido");
    EXPECT_EQ(sql_text(left, {starter}), "0");
}

TEST_F(sale, the_quick_registration_subsidises_any_meal_and_retries_the_same_sale)
{
    consumo_rapido queue(open_register, itmvta(lunch));
    const auto julia = comensal_en_caja::por_fotocheck("1005").value();
    // No payment medium has this id, so the sale is registered but its collection fails, leaving a
    // sale for the next try to pick up.
    set_parameter("CJA03", "999");
    EXPECT_FALSE(queue.servir(julia));
    EXPECT_EQ(message(), "No se pudo registrar el cobro\rUn medio de cobro no está activo");
    set_parameter("CJA03", subsidy);
    // In an ordinary sale this diner gets no subsidy, but here the lunch is stored as subsidised
    // and paid with the subsidy medium.
    EXPECT_EQ(lines_of(queue.servir(julia).value(), "Cantidad, Subsidio, Id_MPago"), "1|1|002");
    // One sale and not two: the second try collected the sale that the first had left uncollected.
    EXPECT_EQ(caja::ventas_x_cja(open_register).size(), 1);

    EXPECT_FALSE(consumo_rapido(open_register, itmvta("99999")).servir(julia));
    EXPECT_EQ(message(), "El servicio no está a la venta en este local");
}

TEST_F(sale, a_sale_annulled_before_its_collection_is_registered_anew_on_the_next_try)
{
    const auto annul = [](const QString& id) {
        return caja::anular_venta({id, "US002", "NO PAGO"}).mensaje();
    };
    const QString annulled = "La venta ha sido anulada";

    venta_en_curso venta = sale_of("", {soda});
    const QString first = venta.registrar().value();
    ASSERT_EQ(annul(first), annulled);
    // The object remembers the id of the sale it registered, but an annulled sale cannot be
    // collected, so it must register a new one. While the new sale stands, its id is returned
    // again.
    const QString second = venta.registrar().value();
    EXPECT_NE(second, first);
    EXPECT_EQ(venta.registrar(), second);
    EXPECT_TRUE(collect(second));

    consumo_rapido queue(open_register, itmvta(lunch));
    const auto julia = comensal_en_caja::por_fotocheck("1005").value();
    set_parameter("CJA03", "999");
    EXPECT_FALSE(queue.servir(julia));
    EXPECT_EQ(message(), "No se pudo registrar el cobro\rUn medio de cobro no está activo");
    // A failed servir() gives no id, so the sale it left behind is found as the newest of this
    // register.
    const QString refused =
        sql_text("SELECT MAX(Id_Venta) FROM com_venta_cab WHERE Id_Caja = ?", {open_register});
    // Makes sure that the failed try did store a sale; otherwise the highest id would still be the
    // soda collected above, and the annulment would test nothing.
    ASSERT_NE(refused, second);
    ASSERT_EQ(annul(refused), annulled);
    set_parameter("CJA03", subsidy);
    const auto served = queue.servir(julia);
    ASSERT_TRUE(served);
    EXPECT_NE(*served, refused);
    EXPECT_EQ(lines_of(*served, "Cantidad, Subsidio, Id_MPago"), "1|1|002");
}

TEST_F(sale, two_registers_sell_the_last_meal_and_the_last_unit_once)
{
    const QString registers[] = {open_register, open_another("LC001")};
    const auto winners = [&](const QString& diner, const QString& line) {
        // Eight stations, four on each register, send the same sale at once; the result is how
        // many were accepted.
        return race(8, [&](int n) {
            return bool(send("cja_registrar_venta", header(diner, "LC001", registers[n % 2]) + line));
        });
    };
    EXPECT_EQ(winners(ana, "DV|00002|1|12.00|0"), 1);
    // The quantity is the site's entire stock of water, so a second sale can succeed only if the
    // stock was checked before the first had lowered it.
    EXPECT_EQ(winners(no_id, "DV|00004|" + stock_of("LC001", water).text(0) + "|2.00|0"), 1);

    const QString id = sale_of("", {soda}).registrar().value();
    // Four stations collect one sale of 3.50; the first to commit must make the others find it
    // already collected.
    EXPECT_EQ(race(4, [&](int) { return bool(send("cja_registrar_cobro", "CV|" + id + "\nLP|001|3.50||")); }),
              1);
    expect_books_balance();
}

TEST_F(sale, eight_registers_never_deadlock_and_leave_no_gap_in_the_numbers)
{
    // Raises every diner's limit, since several lunches each are needed here and a refusal would
    // end a station's rounds early.
    sql("UPDATE com_comensal_set_serv SET Cantd_Mx_Sv = 99");
    sql("INSERT INTO cja_caja_cabecera (Id_Caja, Id_Local, Correlativo, Estado) "
        "SELECT CONCAT('R', seq), 'LC002', LPAD(? + seq + 1, 10, '0'), 1 FROM seq_0_to_7",
        {sql_text("SELECT COUNT(*) FROM cja_caja_cabecera WHERE Id_Local = 'LC002'").toInt()});
    // Sent past the gateway, whose retries would hide a deadlock.
    const int finished = race(8, [&](int n) {
        QStringList lines{"DV|00004|1|2.00|0", "DV|00002|1|12.00|0", "DV|00005|1|3.50|0",
                          "DS|" + starter + "|00002", "DS|" + main_course + "|00002"};
        // Stations 0 and 4 share diner 101, 1 and 5 share 102, and so on, so they compete for the
        // diner's rows as well as for stock and portions.
        const QString start =
            header(QString("LC001000000010%1").arg(1 + n % 4), "LC002", QString("R%1").arg(n));
        for (int round = 0; round < 5; ++round) {
            // The reversal carries over to the next round. Station 0 sends its lines forward,
            // reversed, reversed, forward, forward, and station 1 reversed, reversed, forward,
            // forward, reversed. In three of the five rounds they run in opposite orders, which
            // would deadlock if rows were locked in the order of the text.
            if ((n + round) % 2)
                std::ranges::reverse(lines);
            const QString id = send("cja_registrar_venta", start + lines.join('\n')).id("IdVenta");
            // 12.00 of subsidy and 5.50 in cash pay the 17.50 of the three lines. In round 2 the
            // sale just collected is annulled too, so annulments also run against the other
            // stations' sales.
            if (!send("cja_registrar_cobro", "CV|" + id + "\nLP|002|12.00||\nLP|001|5.50||") ||
                (round == 2 && !action_result(sql("CALL cja_anular_venta(?, 'US003', 'ERROR')", {id}))))
                return false;
        }
        return true;
    });
    EXPECT_EQ(finished, 8);
    // Annulled sales stay in the table and keep their numbers, so the count of rows equals the
    // highest number only if none was skipped.
    EXPECT_EQ(sql_text("SELECT COUNT(*) = MAX(Correlativo) FROM com_venta_cab WHERE Id_Local = 'LC002'"),
              "1");
    // Each of the 8 registers sold 5 lunches and annulled 1, so 8 x 4 = 32 portions remain taken.
    EXPECT_EQ(
        sql_text("SELECT Cantd_Despachada FROM prd_despacho_produccion WHERE Id_Programacion = ?", {starter}),
        "32");
    expect_books_balance();
}

} // namespace
} // namespace morvel
