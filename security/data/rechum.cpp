/*
 * Gives each change and reading of personnel data a call of its own, mostly to a database
 * procedure by name and twice through SQL written here. Results pass back unchanged, and no rule
 * on contracts or documents is checked; personnel_file does that, and runs some of these calls
 * inside its transactions. Values travel as parameters beside the procedure name or the SQL text,
 * and never as part of it.
 */
#include "security/data/rechum.h"

namespace morvel {

QString full_name(const rhs_personal& person)
{
    // simplified trims the ends and reduces inner runs of spaces to one, so a missing first
    // surname leaves no gap: "A", "" and "C" give "A C".
    return (person.Nombres + ' ' + person.ApePat + ' ' + person.ApeMat).simplified();
}

bool rechum::areas_insertar(const rhs_areas& area) { return insert("rhsareas_insertar", area); }

bool rechum::areas_modificar(const rhs_areas& area) { return update("rhsareas_modificar", area); }

result_set rechum::areas_listado() { return query("rhsareas_listado"); }

result_set rechum::areas_obtener_x_id(const QString& id_area)
{
    return query("rhsareas_obtener_x_id_area", id_area);
}

bool rechum::cargos_insertar(const rhs_cargos& cargo) { return insert("rhscargos_insertar", cargo); }

bool rechum::cargos_modificar(const rhs_cargos& cargo) { return update("rhscargos_modificar", cargo); }

result_set rechum::cargos_listado() { return query("rhscargos_listado"); }

result_set rechum::cargos_obtener_x_id(const QString& id_cargo)
{
    return query("rhscargos_obtener_x_id_cargo", id_cargo);
}

result_set rechum::cargos_x_area(const QString& id_area)
{
    // Area 000 holds the general positions, so they come along whatever area is asked for. Asking
    // for 000 itself still gives each row once, as IN does not repeat rows.
    return ejecuta_sql(
        "SELECT Desc_Larga, Id_Cargo FROM rhs_cargos WHERE Id_Area IN ('000', ?) ORDER BY Desc_Larga",
        id_area);
}

bool rechum::personal_insertar(const rhs_personal& persona)
{
    return insert("rhspersonal_insertar", persona);
}

bool rechum::personal_modificar(const rhs_personal& persona)
{
    return update("rhspersonal_modificar", persona);
}

result_set rechum::personal_listado() { return query("rhspersonal_listado"); }

result_set rechum::personal_obtener_x_id(const QString& id_personal)
{
    return query("rhspersonal_obtener_x_id_personal", id_personal);
}

result_set rechum::personal_listado_mostrar() { return query("rhs_listado_personal"); }

result_set rechum::lista_personal_x_cargo(const QString& id_cargo)
{
    return query("rhs_personal_x_cargo", id_cargo);
}

bool rechum::contratos_insertar(const rhs_contratos& contrato)
{
    return insert("rhscontratos_insertar", contrato);
}

bool rechum::contratos_modificar(const rhs_contratos& contrato)
{
    return update("rhscontratos_modificar", contrato);
}

result_set rechum::contratos_listado() { return query("rhscontratos_listado"); }

result_set rechum::contratos_obtener_x_id(const QString& id_contrato)
{
    return query("rhscontratos_obtener_x_id_contrato", id_contrato);
}

// personnel_file::add_contract searches these rows for Estado 1 to refuse a second active
// contract, so a procedure that left out the active one would let the second through.
result_set rechum::contratos_x_personal(const QString& id_personal)
{
    return query("rhs_contratos_x_personal", id_personal);
}

bool rechum::docanexo_insertar(const rhs_doc_adjuntos& documento)
{
    return insert("rhsdocadjuntos_insertar", documento);
}

bool rechum::docanexo_modificar(const rhs_doc_adjuntos& documento)
{
    return update("rhsdocadjuntos_modificar", documento);
}

result_set rechum::docanexo_listado() { return query("rhsdocadjuntos_listado"); }

result_set rechum::docanexo_obtener_x_id(const QString& id_registro)
{
    return query("rhsdocadjuntos_obtener_x_id_registro", id_registro);
}

result_set rechum::docanexos_x_personal(const QString& id_personal)
{
    return query("rhs_docanexos_x_personal", id_personal);
}

result_set rechum::docanexos_x_tipo(const QString& id_personal, const QString& id_documento)
{
    // The order decides which row add_document takes as the previous document, since it reads only
    // the first: the highest Estado, then the latest expiry, and then the higher id when both are
    // equal.
    return ejecuta_sql("SELECT * FROM rhs_doc_adjuntos WHERE Id_Personal = ? AND Id_Documento = ? "
                       "ORDER BY Estado DESC, Fec_Vencim DESC, Id_Registro DESC",
                       id_personal, id_documento);
}

} // namespace morvel
