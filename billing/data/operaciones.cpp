/*
 * Passes most calls straight to one named database operation and returns its answer. Two tasks
 * take several steps: recording a movement of a fund and closing a settlement. Each opens a
 * transaction, reads the row it will change, checks it as it stands at that moment and commits
 * last, so a refusal at any step leaves without a commit.
 */
#include "billing/data/operaciones.h"

namespace morvel {

bool operaciones::fondoope_insertar(const ope_fondos& fondo) { return insert("opefondos_insertar", fondo); }

bool operaciones::fondoope_modificar(const ope_fondos& fondo) { return update("opefondos_modificar", fondo); }

result_set operaciones::fondoope_listado() { return query("opefondos_listado"); }

result_set operaciones::fondos_activos(const QString& id_local)
{
    // Estado 1 is also what cambiar_saldo demands, so a fund missing from this list would be
    // refused there too.
    return fondoope_listado().where("Id_Local", id_local).where("Estado", 1);
}

result_set operaciones::detalle_fondo_operaciones(const QString& id_fondo)
{
    return query("ope_detalle_fondo_opera", id_fondo);
}

bool operaciones::movope_insertar(const ope_mov_fondo_operacion& movimiento)
{
    return insert("opemovfondooperacion_insertar", movimiento);
}

// Checks a movement against its fund and writes the fund's new balance, but not the movement. Call
// it inside an open transaction: the FOR UPDATE lock lasts only as long as that, and without it
// two movements could start from the same balance.
bool operaciones::cambiar_saldo(const ope_mov_fondo_operacion& movimiento)
{
    // The sign comes from Tipo_Movimiento alone, so a negative amount would turn an expense into
    // income.
    if (movimiento.Monto <= 0)
        return refuse("Ingrese monto");
    const result_set locked = ejecuta_sql(
        "SELECT * FROM ope_fondos WHERE Id_Fondo = ? AND Estado = 1 FOR UPDATE", movimiento.Id_Fondo);
    // A query that failed gives false without this refusal, which is meant for one that ran and
    // found no active fund.
    if (locked.empty())
        return locked && refuse("El fondo de operaciones no está activo");
    // What the screen offered, as it is now that the fund stands still.
    auto fondo = entity_of<ope_fondos>(locked.first());
    if (fondo.Id_Local != oLoc.Id_Local)
        return refuse("El fondo de operaciones no es de este local; elija un fondo del local");
    if (fondo.Id_User_Resp != oUser.Id_Personal)
        return refuse(
            "Ya no es el responsable de este fondo de operaciones; pida al responsable que registre "
            "el movimiento");
    // Id and type must match together, so a concept meant for income cannot serve an expense.
    const result_set concepto = ejecuta_sql(
        "SELECT 1 FROM ope_conceptos_fondo_operacion WHERE Id_Concepto = ? AND Tipo = ? AND Estado = 1",
        movimiento.Id_Concepto, movimiento.Tipo_Movimiento);
    if (concepto.empty())
        return concepto &&
               refuse("El concepto ya no está activo para este tipo de movimiento; elija otro concepto");

    // Type "I" adds and other types subtract. From a balance of 100.00, an expense of 100.00
    // leaves 0.00 and passes, while one of 120.00 gives -20.00 and is refused.
    fondo.Saldo += movimiento.Tipo_Movimiento == "I" ? movimiento.Monto : -movimiento.Monto;
    return fondo.Saldo < 0 ? refuse("no cuenta con saldo suficiente para esta operación")
                           : fondoope_modificar(fondo);
}

std::optional<QString> operaciones::registrar_movimiento(ope_mov_fondo_operacion movimiento,
                                                         const QString& ruta, const QString& descripcion)
{
    movimiento.Hora = minutes_now();
    movimiento.Id_User = oUser.Id_User;
    // Replaces whatever voucher data the caller left in the movement.
    if (movimiento.SinDocSustento) {
        movimiento.Id_Dt_Sustento = "XXX";
        movimiento.Ser_Dt_Sustento = "XXXX";
        movimiento.Cor_Dt_Sustento = "XXXXXXXX";
    }

    // Refused later, the movement would leave its ids unused.
    if (!mysql::storable(ope_mov_fondo_operacion::table.arguments_of(movimiento) << descripcion))
        return std::nullopt;
    // Drawn first, so that no counter stays locked while the file travels.
    const auto id = sistema::generar_indice_local("OPE03");
    // Without a file this repeats the movement's id, so the one test below covers both draws.
    const auto id_archivo = id && !ruta.isEmpty() ? sistema::generar_indice_local("GEN03") : id;
    if (!id_archivo)
        return std::nullopt;
    movimiento.Id_Registro = *id;

    transaction tx;
    // The order matters: the balance step locks the fund and can still refuse, then the movement
    // is stored, then the file that refers to it by "OPE03" and its id. The first failure skips
    // the rest, the commit included.
    const bool stored =
        cambiar_saldo(movimiento) && movope_insertar(movimiento) &&
        (ruta.isEmpty() || cargar_archivo({{}, *id_archivo, descripcion, "004", "OPE03", *id}, ruta)) &&
        tx.commit();
    return stored ? id : std::nullopt;
}

bool operaciones::conceptofop_insertar(const ope_conceptos_fondo_operacion& concepto)
{
    return insert("opeconceptosfondooperacion_insertar", concepto);
}

bool operaciones::conceptofop_modificar(const ope_conceptos_fondo_operacion& concepto)
{
    return update("opeconceptosfondooperacion_modificar", concepto);
}

result_set operaciones::conceptofop_listado() { return query("opeconceptosfondooperacion_listado"); }

result_set operaciones::listado_servicios_alimenta() { return query("ope_listado_servicios"); }

result_set operaciones::obtener_items_x_liquidar(const QString& id_cliente, QDate desde, QDate hasta,
                                                 const QStringList& items)
{
    // The ids travel as one text: A1 and B2 go as "A1,B2".
    return query("ope_obtener_items_x_liquidar", id_cliente, desde, hasta, whole_text{items.join(u',')});
}

action_result operaciones::registra_liquidacion(const document_text& liquidacion)
{
    return query("ope_registra_liquidacion", liquidacion);
}

result_set operaciones::lista_liquidaciones() { return query("ope_lista_liquidaciones"); }

bool operaciones::liquidacab_modificar(const ope_liquida_cab& liquidacion)
{
    return update("opeliquidacab_modificar", liquidacion);
}

bool operaciones::cerrar_liquidacion(const QString& id_liquidacion, estado_de_liquidacion estado,
                                     const QString& id_user)
{
    transaction tx;
    // Read inside the transaction, so that the state tested next is the one being replaced.
    auto liquidacion = locked_row<ope_liquida_cab>(id_liquidacion);
    if (liquidacion.Valido && liquidacion.Estado != liquidacion_generada)
        return refuse("Esta liquidación ya ha sido procesada");
    // The generator passes on the first comparison, and the attribute is asked only of other
    // users.
    if (liquidacion.Id_User_Genera != id_user && !sistema::exigir_atributo(id_user, "013"))
        return false;
    liquidacion.Estado = estado;
    return liquidacab_modificar(liquidacion) && tx.commit();
}

result_set operaciones::hoja_liquidacion(const QString& id_liquidacion)
{
    return query("rpt_hoja_liquidacion", id_liquidacion);
}

result_set operaciones::consumo_comensal_periodo(const QString& id_comensal, QDate desde, QDate hasta)
{
    return query("rpt_consumo_comensal_periodo", id_comensal, desde, hasta);
}

result_set operaciones::consumo_item_x_franja_hora(const QString& id_local, const QString& id_item,
                                                   QDate desde, QDate hasta)
{
    return query("rpt_consumo_item_x_franja_hora", id_local, id_item, desde, hasta);
}

result_set operaciones::consumos_detalle_x_local_periodo(const QString& id_local, const QString& id_cliente,
                                                         QDate desde, QDate hasta)
{
    return query("excl_consumos_detalle_x_local_periodo", id_local, id_cliente, desde, hasta);
}

} // namespace morvel
