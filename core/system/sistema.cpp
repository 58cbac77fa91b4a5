#include "core/system/sistema.h"

#include "core/system/services.h"

namespace morvel {

void mensaje(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return;
    transaction::abandon();
    user_interface::current().inform(texto);
}

bool pregunta(const QString& texto)
{
    transaction::abandon();
    return !texto.trimmed().isEmpty() && user_interface::current().ask(texto);
}

bool pregunta_descartar(const QString& texto)
{
    transaction::abandon();
    return !texto.trimmed().isEmpty() && user_interface::current().ask_before_discarding(texto);
}

bool refuse(const QString& texto)
{
    mensaje(texto);
    return false;
}

bool accepted(const action_result& answer)
{
    return answer.refused() ? refuse(answer.mensaje()) : bool(answer);
}

std::unique_ptr<progress_note> show_progress(const QString& texto)
{
    auto note = user_interface::current().start_progress();
    note->show(texto);
    return note;
}

std::optional<QString> sistema::generar_indice(const QString& id_tabla)
{
    const result_set drawn = query("prg_generar_indice", id_tabla);
    if (drawn && drawn.empty())
        report_failure("No se pudo generar un identificador para la tabla " + id_tabla);
    return drawn.empty() ? std::nullopt : std::optional(drawn.first().text("Indice"));
}

std::optional<QString> sistema::generar_indice_local(const QString& id_tabla)
{
    const auto indice = generar_indice(id_tabla);
    return indice ? std::optional(oLoc.Id_Local + *indice) : std::nullopt;
}

value sistema::selec_opcion(const QString& id_opcion)
{
    transaction::abandon();
    return id_opcion.isEmpty() ? "X" : services.elegir_opcion(id_opcion).value_or("X");
}

std::optional<QString> sistema::verificar_atributo_user(const QString& id_atributo)
{
    const auto atributo = registro_a_objeto<seg_atributos_user_cab>(id_atributo);
    if (atributo.Valido && atributo.Req_Clave != 1 && ver_atributo_user(id_atributo))
        return oUser.Id_User;
    transaction::abandon();
    return services.aprobar_atributo(id_atributo);
}

bool sistema::ver_atributo_user(const QString& id_atributo, const QString& id_user)
{
    return !ejecuta_sql("SELECT 1 FROM seg_atributos_user_det WHERE Id_Atributo = ? AND Id_User = ?",
                        id_atributo, id_user)
                .empty();
}

bool sistema::verificar_accion_cargo(const QString& id_accion)
{
    return services.accion_x_cargo(id_accion).first().flag("Permite");
}

seg_bitacora sistema::audit_row(const QString& id_tabla, const QString& accion, const QString& id_registro)
{
    return {.Id_Sesion = oSesion.Id_Sesion,
            .Fecha = today(),
            .Hora = minutes_now(),
            .Id_Tabla = id_tabla,
            .Accion = accion,
            .Id_RegTabla = id_registro};
}

std::optional<QString> sistema::obtener_cadena_ubigeo()
{
    const result_set names = ejecuta_sql(R"(
        SELECT CONCAT(TRIM(dp.Descripcion), '|', TRIM(pv.Descripcion), '|', TRIM(dt.Descripcion)) AS Cadena
          FROM prg_parametros p
          JOIN gen_ubigeo dp ON dp.Tipo = 'DP' AND dp.Id_Ubigeo = LEFT(TRIM(p.Valor_Parametro), 2)
          JOIN gen_ubigeo pv ON pv.Tipo = 'PV' AND pv.Id_Ubigeo = LEFT(TRIM(p.Valor_Parametro), 4)
          JOIN gen_ubigeo dt ON dt.Tipo = 'DT' AND dt.Id_Ubigeo = TRIM(p.Valor_Parametro)
         WHERE p.Id_Parametro = 'PRG10')");
    return names ? std::optional(names.first().text("Cadena")) : std::nullopt;
}

} // namespace morvel
