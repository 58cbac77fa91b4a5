/*
 * Sets up the site list with the columns and query for warehouse movements and adds a command that
 * prints a note again.
 */
#include "logistics/screens/purchasing/frm_listado_movalmacen_x_local.h"

#include "logistics/data/logistica.h"
#include "logistics/screens/purchasing/reports.h"

namespace morvel {

frm_listado_movalmacen_x_local::frm_listado_movalmacen_x_local()
    : site_list({.caption = "Listado de Movimiento en Almacen por Local",
                 .columns = {col("Correlativo", "Correlativo").chars(12), col("Fecha", "Fecha").date(),
                             col("Almacen", "Almacen").chars(22), col("Tipo", "Tipo").chars(9),
                             col("Movimiento", "Movimiento").wide()},
                 .key = "Id_Registro",
                 .rows = logistica::listado_movalmacen_x_local})
{
    set_commands({row_button("&Imprimir", "document-print", grid, [](const record& note) {
        // Only movements of the type configured as LOG01, the one used for purchase receipts, are
        // printed. On a row of another type the button does nothing.
        if (note.text("Id_Movimiento") == oSet.text("LOG01"))
            nota_almacen_ingreso_x_compra(note.text("Id_Registro"));
    })});
}

} // namespace morvel
