/*
 * Fills the pickers for profiles, areas, positions and staff from the seguridad and rechum
 * queries. Choosing an area reloads the positions under it. A search for a person opens a modal
 * form that lists the holders of one position and finishes with the id activated there.
 */
#include "security/screens/staff_lookups.h"

#include "security/data/rechum.h"
#include "security/data/seguridad.h"

namespace morvel {

std::optional<QString> cntperfil::search()
{
    return show_modal<frm_listaregistros>(lookup_source{"SEG01", "Id_Perfil", "Desc_Larga"});
}

QString cntperfil::describe(const QString& id_perfil)
{
    const auto perfil = seguridad::registro_a_objeto<seg_perfiles>(id_perfil);
    return descripcion_ == "C" ? perfil.Desc_Corta : perfil.Desc_Larga;
}

cntarcar::cntarcar()
{
    CntArea.on_change([this] {
        // An emptied area gives an empty list without a query, so the former area's positions do
        // not stay on offer.
        const result_set cargos = CntArea.empty() ? result_set() : rechum::cargos_x_area(CntArea.value());
        CmbCargo.set_options(options_of(cargos, "Desc_Larga", "Id_Cargo"));
    });
}

cmbpersonal_cargo_accion::cmbpersonal_cargo_accion(const QString& id_local, const QString& id_accion)
{
    set_datos(id_local, id_accion);
}

void cmbpersonal_cargo_accion::set_datos(const QString& id_local, const QString& id_accion)
{
    // With either id missing the query is skipped and the list is emptied.
    const bool stated = !id_local.isEmpty() && !id_accion.isEmpty();
    set_options(
        options_of(stated ? seguridad::personal_accion_en_local(id_local, id_accion) : result_set(),
                   [](const record& row) {
                       return option{row.text("Apenom") + " - " + row.text("Cargo"), row.text("Id_Personal")};
                   }));
}

frm_selpersonal_x_cargo::frm_selpersonal_x_cargo(const QString& id_cargo) : modal_form("Selección Personal")
{
    cargo_.set_value(id_cargo);
    // A position given by the caller is locked. The handler is attached after set_value, so the
    // first fill is left to prepare().
    cargo_.read_only(!id_cargo.isEmpty()).on_change([this] { list_persons(); });
    personal_.on_activate([this] { finish(personal_.value()); });
    set_layout(vbox{form{{"Cargo", cargo_}}, personal_});
}

bool frm_selpersonal_x_cargo::list_persons()
{
    const result_set persons = rechum::lista_personal_x_cargo(cargo_.value());
    personal_.set_options(options_of(persons, "Apenom", "Id_Personal"));
    // Tells whether the query worked, not whether it found anybody.
    return bool(persons);
}

cntperxcargo::cntperxcargo(const QString& id_cargo) : id_cargo_(id_cargo)
{
    before_search([this] { return !id_cargo_.isEmpty() || refuse("No se ha seteado el cargo"); });
}

QString cntperxcargo::describe(const QString& id_personal)
{
    return full_name(rechum::registro_a_objeto<rhs_personal>(id_personal));
}

} // namespace morvel
