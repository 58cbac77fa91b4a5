/*
 * Checks the commercial queries straight against the test database, with no screen in between. The
 * first test follows which diners a site offers as clients are linked and unlinked; the second
 * covers what the look-ups answer when nothing matches.
 */
#include "clients/data/comercial.h"
#include "testing/database_test.h"

namespace morvel {
namespace {

using commercial_data = database_test;

TEST_F(commercial_data, a_site_offers_the_active_diners_of_the_clients_that_it_serves)
{
    const auto offered = [](const char* id) {
        return bool(comercial::comensales_activos_x_local("LC001").find("Id_Registro", id));
    };
    // The removed diner still appears in the client's own listing with Estado 0, so a site leaves
    // it out for its state, not for want of a row.
    const char *active = "LC0010000000101", *removed = "LC0010000000107", *foreign = "LC0010000000109";
    EXPECT_TRUE(offered(active));
    EXPECT_FALSE(offered(removed) || offered(foreign));
    EXPECT_EQ(comercial::listado_comensales_x_cliente("00001").find("Id_Registro", removed).text("Estado"),
              "0");

    // The same call links and unlinks: the first one makes the foreign diner offered, the second
    // leaves Sel at "0".
    ASSERT_TRUE(comercial::procesar_local_cliente("LC001", "00002"));
    EXPECT_TRUE(offered(foreign));
    ASSERT_TRUE(comercial::procesar_local_cliente("LC001", "00002"));
    EXPECT_EQ(comercial::lista_locales_cliente("00002").find("Id_Local", "LC001").text("Sel"), "0");
}

TEST_F(commercial_data, look_ups_answer_a_placeholder_for_what_is_not_there)
{
    EXPECT_EQ(comercial::obtener_idcliente_x_docidentidad("002", "20500000024"), "00002");
    EXPECT_EQ(comercial::obtener_idcliente_x_docidentidad("001", "20500000024"), "X");
    EXPECT_EQ(comercial::obtener_idregistro_x_iddoc_numdoc("001", "41000002"), "LC0010000000102");
    EXPECT_EQ(comercial::obtener_precio_venta_item_x_local("00005", "LC001"), 3.50_d);
    EXPECT_EQ(comercial::obtener_precio_venta_item_x_local("00005", "LC000"), 0.00_d);
    EXPECT_EQ(comercial::precios_venta_items("00005").find("Id_Local", "LC000").text("Id_RegPrecio"),
              "XXXXXXXXXX");
}

} // namespace
} // namespace morvel
