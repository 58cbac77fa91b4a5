/*
 * Shows a user's log as two linked grids fed from a single query. prepare() reads the rows into
 * rows_ and gives the upper grid one row per Id_Sesion; making a session current filters the same
 * rows_ for the lower grid.
 */
#include "security/screens/frm_bitacora_x_usuario.h"

#include "security/data/seguridad.h"

namespace morvel {

namespace {

QString moment(const record& row)
{
    return row.text("Fec_Accion") + " - " + numeros_a_hora(row.integer("Hor_Accion"));
}

} // namespace

frm_bitacora_x_usuario::frm_bitacora_x_usuario(const QString& id_user)
    : id_user_(id_user),
      GrdSesiones({col("Id. Sesión", "Id_Sesion").wide(), col("Fec. Inicio", "Fec_Inicio").date(),
                   col("Hor. Inicio", "Hor_Inicio").time(), col("Fec. Cierre", "Fec_Cierre").date(),
                   col("Hor. Cierre", "Hor_Final").time()}),
      GrdDetalle({col("Fecha", moment).chars(16), col("Tabla Afecta", "Descripcion").wide(),
                  col("Acción ", "Accion").centred(), col("Registro", "Id_RegTabla").chars(16)})
{
    GrdSesiones.lines(8).on_current([this](const record& session) {
        // Rows with an empty Id_Registro are left out. A session that has no others is still
        // listed above, with nothing here.
        GrdDetalle.set_rows(rows_.where("Id_Sesion", session.text("Id_Sesion")).where([](const record& row) {
            return !row.text("Id_Registro").isEmpty();
        }));
    });
    set_layout(
        vbox{captioned("Sesiones", GrdSesiones), captioned("Acciones de la sesión", GrdDetalle.lines(10))});
}

bool frm_bitacora_x_usuario::prepare()
{
    if (id_user_.isEmpty())
        return false;
    // Filled before GrdSesiones gets its rows, because that grid's handler reads rows_.
    rows_ = seguridad::bitacora_x_usuario(id_user_);
    setWindowTitle("BITACORA DE SESIONES DEL USUARIO: " + rows_.first().text("User_Nombre"));
    GrdSesiones.set_rows(rows_.distinct("Id_Sesion"));
    return bool(rows_);
}

} // namespace morvel
