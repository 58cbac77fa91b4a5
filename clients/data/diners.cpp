/*
 * Changes a diner's registrations, service settings and additional data according to what is
 * already stored. Each change opens a transaction, locks a row, reads the present state under that
 * lock, writes through the methods of comercial and commits last. The steps are joined by &&, so a
 * failed one keeps the later writes and the commit from running. The lock must come before the
 * read: otherwise two stations could both see the same state and both act on it.
 */
#include "clients/data/diners.h"

#include "core/system/sistema.h"

namespace morvel {
namespace {

// A failed draw becomes an empty id and answers false, which stops the caller's chain before the
// insert.
template <entity E>
bool draw_id(E& row, const QString& id_tabla)
{
    row.Id_Registro = sistema::generar_indice_local(id_tabla).value_or("");
    return !row.Id_Registro.isEmpty();
}

} // namespace

QString surnames_and_names(const com_comensales_cllientes& diner)
{
    // The surnames are trimmed before the comma is added, so a diner without a second surname
    // reads "QUISPE, ANA" with no space before the comma.
    return (diner.ApePat + ' ' + diner.ApeMat).trimmed() + ", " + diner.Nombres;
}

QString names_and_surnames(const com_comensales_cllientes& diner)
{
    return (diner.Nombres + ' ' + diner.ApePat + ' ' + diner.ApeMat).trimmed();
}

QString additional_value_text(const value& given)
{
    if (!given.is_number())
        return given.text();
    // Starts with two decimals and gives them up one by one while the text is over ten characters.
    // 1234567.5 fits as "1234567.50"; 12345678.5 would take eleven and is kept as "12345678.5".
    int decimals = 2;
    while (decimals > 0 && given.number().text(decimals).size() > 10)
        --decimals;
    return given.number().text(decimals);
}

result_set diners::todos()
{
    return ejecuta_sql(
        "SELECT Id_Registro, CONCAT(TRIM(CONCAT(ApePat, ' ', ApeMat)), ', ', Nombres) AS ApeNom "
        "FROM com_comensales_cllientes ORDER BY ApeNom");
}

// Gives an unset result when the diner cannot be locked, so callers test the history itself as
// well as its rows.
result_set diners::locked_history(const QString& id_comensal)
{
    return locked_row<com_comensales_cllientes>(id_comensal).Valido ? histric_comensal(id_comensal)
                                                                    : result_set();
}

bool diners::require_active(const result_set& history)
{
    return history.find("Estado", 1) ||
           refuse("El comensal no se encuentra activo, por tal no puede configurarse sus consumos");
}

bool diners::registrar_alta(const QString& id_comensal, QDate fecha)
{
    transaction tx;
    const result_set history = locked_history(id_comensal);
    // Keeps a diner to one open period. A failed read has no open row either and passes this test,
    // which is why history is tested again before the insert.
    if (history.find("Estado", 1))
        return refuse("El comensal ya se encuentra activo");
    com_hist_alta_baja_comensal period{.Id_Comensal = id_comensal, .Fec_Alta = fecha, .Estado = 1};
    return history && draw_id(period, "COM06") && histaltabajacomens_insertar(period) && tx.commit();
}

bool diners::registrar_baja(const QString& id_comensal, QDate fecha, const QString& motivo)
{
    transaction tx;
    const result_set history = locked_history(id_comensal);
    const record open = history.find("Estado", 1);
    if (!open)
        return history && refuse("El comensal ya fue dado de baja");
    // Leaving closes the open period in place, so its start date is kept and no new row is added.
    auto period = registro_a_objeto<com_hist_alta_baja_comensal>(open["Id_Registro"]);
    period.Fec_Baja = fecha;
    period.Anota_Baja = motivo;
    period.Estado = 0;
    return period.Valido && histaltabajacomens_modificar(period) && tx.commit();
}

std::optional<diners::renewal> diners::registrar_servicio(com_comensal_set_serv setting)
{
    transaction tx;
    const result_set history = locked_history(setting.Id_Comensal);
    if (!history || !require_active(history))
        return std::nullopt;
    const result_set stored = setconfig_comensal(setting.Id_Comensal, setting.Id_Servicio);
    // Empty when the diner has no setting of this service in force; it then also tells the caller,
    // as closed_id, that nothing was closed.
    const QString in_force = stored.find("Estado", 1).text("Id_Registro");
    const auto close_former = [&] {
        auto former = locked_row<com_comensal_set_serv>(in_force);
        // A new setting that starts on the 10th ends the former on the 9th, so the two do not
        // overlap.
        former.Fec_Fin = setting.Fec_Ini.addDays(-1);
        former.Estado = 0;
        return former.Valido && setcomensal_modificar(former);
    };
    setting.Estado = 1;
    // The former setting is closed before the new one is inserted, and both are committed
    // together, so the service is left neither with two settings in force nor with none.
    if (stored && (in_force.isEmpty() || close_former()) && draw_id(setting, "COM07") &&
        setcomensal_insertar(setting) && tx.commit())
        return renewal{in_force, setting.Id_Registro};
    return std::nullopt;
}

bool diners::habilitar_dieta(const QString& id_setserv, int habilitada)
{
    transaction tx;
    auto setting = locked_row<com_comensal_set_serv>(id_setserv);
    // The setting may have been replaced since the screen was opened. The message is given only
    // when the row was read and is no longer in force.
    if (setting.Valido && setting.Estado != 1)
        return refuse("La configuración del servicio ya no está vigente; vuelva a abrir esta pantalla");
    setting.ServDieta = habilitada;
    return setting.Valido && setcomensal_modificar(setting) && tx.commit();
}

// The diner's lock keeps two stations from both finding the field empty and each inserting a value
// for it.
bool diners::grabar_dato(const QString& id_comensal, const QString& id_campo, const value& valor)
{
    transaction tx;
    const auto diner = locked_row<com_comensales_cllientes>(id_comensal);
    const result_set fields = diner.Valido ? datos_adicionales_comensal(id_comensal) : result_set();
    const record field = fields.find("Id_RegCampo", id_campo);
    if (!field)
        return fields && refuse("El dato ya no pertenece al cliente del comensal");

    const QString stored_id = field.text("Id_RegDato");
    auto datum = stored_id.isEmpty() ? com_datos_adicional_comensal{.Id_Dato = id_campo,
                                                                    .Id_Comensal = id_comensal,
                                                                    .Id_Cliente = diner.Id_Cliente}
                                     : registro_a_objeto<com_datos_adicional_comensal>(stored_id);
    datum.Valor = additional_value_text(valor);
    // A new datum needs an id before it is inserted; a stored one must have been read properly
    // before it is modified. The commit follows either path.
    return (stored_id.isEmpty() ? draw_id(datum, "COM05") && datoadiccomensal_insertar(datum)
                                : datum.Valido && datoadiccomensal_modificar(datum)) &&
           tx.commit();
}

} // namespace morvel
