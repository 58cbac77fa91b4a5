/*
 * Declares the database calls for personnel data, all static, so that callers such as
 * personnel_file need no object. The changes to contracts and documents store what they are given;
 * personnel_file adds the locks and checks that go with them.
 */
#pragma once

#include "core/system/sistema.h"

namespace morvel {

/// Given names and both surnames.
QString full_name(const rhs_personal& person);

/// Areas, positions, persons, and their contracts and documents.
class rechum : public aa_clase_base_datos_aa {
public:
    static bool areas_insertar(const rhs_areas& area);
    static bool areas_modificar(const rhs_areas& area);
    static result_set areas_listado();
    static result_set areas_obtener_x_id(const QString& id_area);

    static bool cargos_insertar(const rhs_cargos& cargo);
    static bool cargos_modificar(const rhs_cargos& cargo);
    static result_set cargos_listado();
    static result_set cargos_obtener_x_id(const QString& id_cargo);
    /// Its own and the general ones, active or not.
    static result_set cargos_x_area(const QString& id_area);

    static bool personal_insertar(const rhs_personal& persona);
    static bool personal_modificar(const rhs_personal& persona);
    static result_set personal_listado();
    static result_set personal_obtener_x_id(const QString& id_personal);
    static result_set personal_listado_mostrar();
    static result_set lista_personal_x_cargo(const QString& id_cargo);

    // Neither of these two looks at the state of the person's contracts; add_contract and
    // end_contract in personnel_file lock and check first.
    static bool contratos_insertar(const rhs_contratos& contrato);
    static bool contratos_modificar(const rhs_contratos& contrato);
    static result_set contratos_listado();
    static result_set contratos_obtener_x_id(const QString& id_contrato);
    static result_set contratos_x_personal(const QString& id_personal);

    // Replacing a current document takes both calls in one transaction, the update to close the
    // old one and the insert to add the new one, as personnel_file::add_document does.
    static bool docanexo_insertar(const rhs_doc_adjuntos& documento);
    static bool docanexo_modificar(const rhs_doc_adjuntos& documento);
    static result_set docanexo_listado();
    static result_set docanexo_obtener_x_id(const QString& id_registro);
    static result_set docanexos_x_personal(const QString& id_personal);
    /// The current ones first, and then by latest expiry.
    static result_set docanexos_x_tipo(const QString& id_personal, const QString& id_documento);
};

} // namespace morvel
