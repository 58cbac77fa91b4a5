#pragma once

#include "core/base/dates.h"
#include "core/base/text.h"
#include "core/base/user_interface.h"
#include "core/db/transaction.h"
#include "core/system/public_objects.h"

namespace morvel {

// Messages. Each one first rolls back an open transaction, and an empty text shows nothing.

/// A notice, with "Aceptar".
void mensaje(const QString& texto);
/// A question, with "Si" and "No".
[[nodiscard]] bool pregunta(const QString& texto);
/// The same where "Si" throws typed work away: "No" has the focus, so that an Enter typed ahead keeps it.
[[nodiscard]] bool pregunta_descartar(const QString& texto);
/// A notice that ends a check: `return refuse("Ingrese la fecha");`
bool refuse(const QString& texto);
/// Whether the action was done; when the procedure refused it, its message is shown.
[[nodiscard]] bool accepted(const action_result& answer);

/// Shows a progress note until the result is dropped.
[[nodiscard]] std::unique_ptr<progress_note> show_progress(const QString& texto);

class sistema : public aa_clase_base_datos_aa {
public:
    /// The next value of a table id's counter; nothing, after a message, when there is none.
    static std::optional<QString> generar_indice(const QString& id_tabla);
    /// The same behind the current site's id.
    static std::optional<QString> generar_indice_local(const QString& id_tabla);

    /// The option dialog of that set; "X" when nothing was chosen.
    static value selec_opcion(const QString& id_opcion);
    static result_set set_opciones(const QString& id_opcion) { return query("prg_set_opciones", id_opcion); }

    /// Who allows an operation guarded by the attribute: the current user, or another who approves on the
    /// spot with name and password. Nothing when nobody does.
    static std::optional<QString> verificar_atributo_user(const QString& id_atributo);
    /// Whether the user holds the attribute. Never asks.
    static bool ver_atributo_user(const QString& id_atributo, const QString& id_user = oUser.Id_User);
    /// Whether the current user's position may do the action.
    static bool verificar_accion_cargo(const QString& id_accion);
    /// Inside a transaction, before it stores what the user allowed: refuses, and tells why, unless the user
    /// is active and holds the attribute. The grant then cannot be withdrawn until the commit.
    [[nodiscard]] static bool exigir_atributo(const QString& id_user, const QString& id_atributo)
    {
        return write("seg_exigir_atributo", id_user, id_atributo);
    }

    /// The audit row of something done now, in this session, still without its id.
    static seg_bitacora audit_row(const QString& id_tabla, const QString& accion, const QString& id_registro);

    /// "DEPARTMENT|PROVINCE|DISTRICT" of the company; empty when one is missing, nothing when the read
    /// failed.
    static std::optional<QString> obtener_cadena_ubigeo();
    static bool generar_calendario() { return write("prg_generar_calendario"); }
    /// The calendar's row of a date.
    static prg_calendario dia(QDate fecha) { return registro_a_objeto<prg_calendario>(fecha, 2); }
};

} // namespace morvel
