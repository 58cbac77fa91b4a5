#include "pos/data/comensal_en_caja.h"

#include "pos/data/caja.h"

namespace morvel {
namespace {

constexpr int id_width = 15;
constexpr int code_width = 10;

std::optional<comensal_en_caja> find(const QString& criterio, const QString& valor, const QString& id_doc,
                                     const QStringList& when_missing)
{
    const result_set rows = caja::buscar_comensal(oLoc.Id_Local, criterio, valor, id_doc);
    // An inactive diner is returned too, with activo false; it is the sale classes that turn him
    // away.
    if (const record row = rows.first())
        return comensal_en_caja{entity_of<com_comensales_cllientes>(row), row.text("RazSocial"),
                                row.flag("Estado")};
    // Reached without a row: a read that worked shows the messages one after another, a failed one
    // shows none of them.
    if (rows)
        std::ranges::for_each(when_missing, mensaje);
    return std::nullopt;
}

std::optional<comensal_en_caja> find_quickly(const QString& criterio, const QString& valor,
                                             const QString& id_doc = {})
{
    return find(criterio, valor, id_doc, {"Comensal no registrado", "Registro no valido"});
}

} // namespace

std::optional<comensal_en_caja> comensal_en_caja::por_codigo(const QString& cod_trabajador)
{
    return find("C", cod_trabajador, {}, {"El código de trabajador ingresado no esta registrado"});
}

std::optional<comensal_en_caja> comensal_en_caja::por_id(const QString& id_comensal)
{
    // An id that does not have 15 characters once trimmed is turned down without a query.
    if (id_comensal.trimmed().size() == id_width)
        return find("R", id_comensal, {}, {"El Id. Comensal no esta registrado"});
    mensaje("El Id. de comensal ingresado no esta completo");
    return std::nullopt;
}

std::optional<comensal_en_caja> comensal_en_caja::por_documento(const QString& id_doc, const QString& numero)
{
    return find_quickly("D", numero, id_doc);
}

std::optional<comensal_en_caja> comensal_en_caja::por_fotocheck(const QString& cod_trabajador)
{
    // Padding to ten makes 482 into 0000000482, so the cashier may leave the zeros out.
    return find_quickly("F", zero_padded(cod_trabajador.trimmed(), code_width));
}

std::optional<comensal_en_caja> comensal_en_caja::por_id_con_ceros(const QString& id_comensal)
{
    return find_quickly("R", zero_padded(id_comensal.trimmed(), id_width));
}

comensal_en_caja comensal_en_caja::no_registrado()
{
    comensal_en_caja anyone;
    // activo must be true for venta_en_curso to admit items, while no_id is what registrado()
    // recognises and what keeps meals from being sold.
    anyone.Id_Registro = no_id;
    anyone.Id_DocIdent = "001";
    anyone.NumDocumento = "00000000";
    anyone.Nombres = "CLIENTE VARIOS / NO REGISTRADO";
    anyone.empresa = "NO DEFINE";
    anyone.activo = true;
    return anyone;
}

bool comensal_en_caja::registrado() const { return Id_Registro != no_id; }

// The trimming removes the blanks that empty surnames leave at the end, as for the unregistered
// client.
QString comensal_en_caja::nombre() const { return (Nombres + ' ' + ApePat + ' ' + ApeMat).trimmed(); }

} // namespace morvel
