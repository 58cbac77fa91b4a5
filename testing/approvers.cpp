/*
 * Prepares users who must be refused and returns their ids with the exact refusal expected. Both
 * public functions first call add_auxiliary_user and then rewrite the rights, so that each user
 * fails for a single reason. They change the database of the running test, so rights that it set
 * up earlier for these users may be gone.
 */
#include "testing/approvers.h"

#include "testing/database_test.h"

namespace morvel {
namespace {

void add_auxiliary_user()
{
    // IGNORE lets a test ask for both lists, which adds the same user twice.
    sql("INSERT IGNORE INTO seg_usuarios (Id_User, Id_Perfil, User_Nombre, Id_Personal, Estado) "
        "VALUES ('US004', '001', 'AUXILIAR', '00005', 1)");
    sql("UPDATE seg_usuarios SET Estado = 0 WHERE Id_User = 'US003'");
}

} // namespace

QList<false_approver> false_approvers(const QString& id_atributo)
{
    add_auxiliary_user();
    // Has to come before the insert below, which has no IGNORE and would fail on a right that
    // AUXILIAR already held.
    sql("DELETE FROM seg_atributos_user_det WHERE Id_User IN ('US001', 'US004')");
    sql("INSERT INTO seg_atributos_user_det SELECT Id_Atributo, 'US004' FROM seg_atributos_user_cab "
        "WHERE Id_Atributo <> ?",
        {id_atributo});
    // SUPERVISORA gets the right, so being inactive is all that is left to refuse her for.
    sql("INSERT IGNORE INTO seg_atributos_user_det VALUES (?, 'US003')", {id_atributo});
    const QString lacking =
        " no tiene habilitado el atributo " +
        sql_text("SELECT Descripcion FROM seg_atributos_user_cab WHERE Id_Atributo = ?", {id_atributo}) +
        "; pida la aprobación de un usuario que lo tenga";
    return {{"US001", "El usuario CAJERA" + lacking},
            {"US004", "El usuario AUXILIAR" + lacking},
            {"US003", "El usuario SUPERVISORA no está activo; pida la aprobación de un usuario activo"},
            {"US999", "El usuario que autoriza no está registrado; pida la aprobación de un usuario activo"}};
}

QList<false_approver> false_performers(const QString& id_accion)
{
    add_auxiliary_user();
    // AUXILIAR's position is her own: '003', at the office.
    sql("DELETE FROM prg_acciones_cargo_det WHERE Id_Accion = ? AND Id_Cargo IN ('003', '004')", {id_accion});
    // Position 003 may do everything but this action, which shows that the check looks at the
    // action itself.
    sql("INSERT IGNORE INTO prg_acciones_cargo_det SELECT Id_Registro, '003' FROM prg_acciones_cargo_cab "
        "WHERE Id_Registro <> ?",
        {id_accion});
    sql("INSERT IGNORE INTO prg_acciones_cargo_det VALUES (?, '002')", {id_accion});
    const QString lacking =
        " no le permite " +
        sql_text("SELECT Descripcion FROM prg_acciones_cargo_cab WHERE Id_Registro = ?", {id_accion}) +
        "; que lo haga un usuario cuyo cargo lo permita";
    return {{"US001", "El cargo del usuario CAJERA" + lacking},
            {"US004", "El cargo del usuario AUXILIAR" + lacking},
            {"US003", "El usuario SUPERVISORA no está activo; pida la aprobación de un usuario activo"}};
}

} // namespace morvel
