#include "billing/data/operaciones.h"

namespace morvel {

bool operaciones::fondoope_insertar(const ope_fondos& fondo) { return insert("opefondos_insertar", fondo); }

bool operaciones::fondoope_modificar(const ope_fondos& fondo) { return update("opefondos_modificar", fondo); }

result_set operaciones::fondoope_listado() { return query("opefondos_listado"); }

result_set operaciones::fondos_activos(const QString& id_local)
{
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

bool operaciones::cambiar_saldo(const ope_mov_fondo_operacion& movimiento)
{
    if (movimiento.Monto <= 0)
        return refuse("Ingrese monto");
    const result_set locked = ejecuta_sql(
        "SELECT * FROM ope_fondos WHERE Id_Fondo = ? AND Estado = 1 FOR UPDATE", movimiento.Id_Fondo);
    if (locked.empty())
        return locked && refuse("El fondo de operaciones no está activo");

    auto fondo = entity_of<ope_fondos>(locked.first());
    fondo.Saldo += movimiento.Tipo_Movimiento == "I" ? movimiento.Monto : -movimiento.Monto;
    return fondo.Saldo < 0 ? refuse("no cuenta con saldo suficiente para esta operación")
                           : fondoope_modificar(fondo);
}

std::optional<QString> operaciones::registrar_movimiento(ope_mov_fondo_operacion movimiento,
                                                         const QString& ruta, const QString& descripcion)
{
    movimiento.Hora = minutes_now();
    movimiento.Id_User = oUser.Id_User;
    if (movimiento.SinDocSustento) {
        movimiento.Id_Dt_Sustento = "XXX";
        movimiento.Ser_Dt_Sustento = "XXXX";
        movimiento.Cor_Dt_Sustento = "XXXXXXXX";
    }

    // Drawn first, so that no counter stays locked while the file travels.
    const auto id = sistema::generar_indice_local("OPE03");
    const auto id_archivo = id && !ruta.isEmpty() ? sistema::generar_indice_local("GEN03") : id;
    if (!id_archivo)
        return std::nullopt;
    movimiento.Id_Registro = *id;

    transaction tx;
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

} // namespace morvel
