/*
 * Shows a user's sites and attributes as marked lists and switches the entry that is activated.
 * Both lists keep the user's id and the rows of their last load, and a switch is worked out from
 * these. After a successful write they load again, so the marks come from stored data and not from
 * a guess on screen.
 */
#include "security/screens/user_rights.h"

#include "security/data/seguridad.h"

namespace morvel {

site_access::site_access(listing order) : order_(order)
{
    on_activate([this] { toggle(); });
}

bool site_access::load(const QString& id_user)
{
    id_user_ = id_user;
    sites_ = id_user.isEmpty() ? result_set() : seguridad::acceso_local_x_usuario(id_user);
    // Access is sorted last and so leads; the names stay ordered within each half as long as
    // sorted_by keeps ties in place.
    if (order_ == listing::granted_first)
        sites_ = sites_.sorted_by("Desc_Local").sorted_by("Acceso", Qt::DescendingOrder);
    set_options(options_of(sites_, [this](const record& site) {
        const QString id = site.text("Id_Local");
        return option{(order_ == listing::by_id ? id + " - " : "") + site.text("Desc_Local"), id,
                      grant_mark(site.flag("Acceso"))};
    }));
    return bool(sites_);
}

void site_access::toggle()
{
    const record site = sites_.find("Id_Local", value());
    const QString question = site.flag("Acceso") ? "¿Esta seguro de denegar el acceso al local: "
                                                 : "¿Esta seguro de otorgar el acceso al local: ";
    // With no matching row, or a declined question, nothing is written.
    if (site && pregunta(question + site.text("Desc_Local") + '?') &&
        seguridad::procesa_acceso_local(site.text("Id_Local"), id_user_)) {
        load(id_user_);
        // The reload rebuilds the list and may move the switched site to the other half, so it is
        // selected again by id.
        set_value(site.text("Id_Local"));
    }
}

user_attributes::user_attributes()
{
    groups_.on_change([this] { show_group(); });
    attributes_.lines(7).on_activate([this] { toggle(); });
    set_layout(vbox{form{{"Grupo:", groups_}}, grow(attributes_)});
}

void user_attributes::load(const QString& id_user, const QString& grupo)
{
    id_user_ = id_user;
    rows_ = seguridad::lista_atributos_x_usuario(id_user);
    groups_.set_options(options_of(rows_.distinct("Grupo"), "Desc_Grupo", "Grupo"));
    // Without a group the first row's is taken; toggle() passes the current one, so a switch does
    // not leave the group on show.
    groups_.set_value(grupo.isEmpty() ? rows_.first().text("Grupo") : grupo);
    show_group();
}

void user_attributes::show_group()
{
    attributes_.set_options(options_of(rows_.where("Grupo", groups_.value()), [](const record& row) {
        return option{row.text("Descripcion"), row.text("Id_Atributo"), grant_mark(row.flag("Permitido"))};
    }));
    attributes_.choose_first();
}

void user_attributes::toggle()
{
    const QString id_atributo = attributes_.value();
    if (!id_user_.isEmpty() && !id_atributo.isEmpty() &&
        seguridad::procesar_atrib_user(id_atributo, id_user_)) {
        load(id_user_, groups_.value());
        attributes_.set_value(id_atributo);
    }
}

frm_local_user_asigna::frm_local_user_asigna(const QString& id_user)
    : user_(seguridad::registro_a_objeto<seg_usuarios>(id_user))
{
    setWindowTitle("USUARIO: " + user_.User_Nombre);
    set_layout(vbox{label("Doble click sobre el registro para otorgar o denegar acceso"), sites_});
}

} // namespace morvel
