#pragma once

#include "security/screens/users_page.h"

namespace morvel {

/// The profiles, each with its menu rights and its users. `accion` is "VP" while viewing, "NP" while a new
/// profile is entered and "EP" while one is edited.
class frm_panel_seguridad : public frm_base {
public:
    frm_panel_seguridad();

private:
    bool prepare() override { return load_profiles(); }
    bool viewing() const { return accion == "VP"; }
    bool holds_unsaved_work() override { return !viewing() && typed_since_opened(); }
    part editor();

    bool load_profiles(const QString& id_perfil = {});
    void show_profile(const record& row);
    void load_rights(const QString& id_menu = {});
    void toggle_right(const record& row);

    void set_mode(const QString& mode);
    void add();
    void edit();
    void save();
    void cancel();

    seg_perfiles operfil_;
    grd profiles_, rights_;
    edt desc_larga_, anotacion_;
    txt desc_corta_;
    btnimg first_{"add.png", "Agregar Perfil", 22}, second_{"editar.png", "Editar Perfil", 22};
    users_page users_;
    pagopc pages_;
};

} // namespace morvel
