/*
 * Changes contracts and documents inside a transaction, with a row locked before the state it
 * guards is read. Every early return leaves without a commit, so a refused or failed step stores
 * nothing. Contracts and documents arrive with the ids their caller gave them; only the attached
 * file gets a new one here.
 */
#include "security/data/personnel_file.h"

namespace morvel {

bool personnel_file::lock_person(const QString& id_personal)
{
    return locked_row<rhs_personal>(id_personal).Valido || refuse("No se pudo leer el registro del personal");
}

bool personnel_file::add_contract(const rhs_contratos& contrato)
{
    transaction tx;
    if (!lock_person(contrato.Id_Personal))
        return false;
    // The person's lock keeps a second station from passing this check before the first has stored
    // its contract.
    if (rechum::contratos_x_personal(contrato.Id_Personal).find("Estado", 1))
        return refuse("El personal ya tiene un contrato vigente");
    return rechum::contratos_insertar(contrato) && tx.commit();
}

bool personnel_file::end_contract(const QString& id_contrato, QDate last_day, const QString& id_motivo)
{
    transaction tx;
    auto contrato = locked_row<rhs_contratos>(id_contrato);
    // Read from the locked row, so that a second ending cannot overwrite the date and reason of
    // the first.
    if (contrato.Valido && contrato.Estado != 1)
        return refuse("El contrato ya está terminado");
    contrato.Fec_Final = last_day;
    contrato.Id_MotBaja = id_motivo;
    contrato.Estado = 0;
    return rechum::contratos_modificar(contrato) && tx.commit();
}

std::optional<QString> personnel_file::add_document(rhs_doc_adjuntos documento, const QString& path)
{
    transaction tx;
    if (!lock_person(documento.Id_Personal))
        return std::nullopt;
    auto previous = entity_of<rhs_doc_adjuntos>(
        rechum::docanexos_x_tipo(documento.Id_Personal, documento.Id_Documento).first());
    const bool renews = previous.Estado == 1;
    // A document issued on 10 March closes the current one on 9 March. These changes are stored
    // only when the previous one was current; one already closed keeps its own expiry.
    previous.Fec_Vencim = documento.Fec_Emision.addDays(-1);
    previous.Estado = 0;
    documento.Renovacion = previous.Valido;
    documento.Id_RegAnterior = previous.Id_Registro;
    documento.Estado = 1;

    // The old document is closed, the new one inserted and the file attached before the commit, so
    // a file that fails undoes the other two as well.
    if ((!renews || rechum::docanexo_modificar(previous)) && rechum::docanexo_insertar(documento) &&
        (path.isEmpty() || attach_file(documento, path)) && tx.commit())
        return renews ? "R" : previous.Valido ? "A" : "N";
    return std::nullopt;
}

bool personnel_file::attach_file(const rhs_doc_adjuntos& documento, const QString& path)
{
    const auto tipo = registro_a_objeto<gen_tcomunes>(documento.Id_Documento);
    const auto id = sistema::generar_indice_local("GEN03");
    return id && cargar_archivo({.Id_Registro = *id,
                                 .Descripcion = tipo.Desc_Larga + ' ' + documento.CodDocumento,
                                 .Tipo = zero_padded(oSet.text("RHS02"), 3),
                                 .Tipo_Vinculo = "GEN03",
                                 .Id_Vinculo = documento.Id_Registro},
                                path);
}

} // namespace morvel
