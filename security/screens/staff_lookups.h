#pragma once

#include "core/ui/lookups.h"

namespace morvel {

inline const lookup_source areas{"RHS01", "Id_Area", "Desc_Larga"};

/// An active security profile, shown by its long ("L") or its short ("C") description.
class cntperfil : public lookup {
public:
    explicit cntperfil(const QString& descripcion = "L") : descripcion_(descripcion) {}

private:
    std::optional<QString> search() override;
    QString describe(const QString& id_perfil) override;

    QString descripcion_;
};

/// An area and one of the positions offered under it. The screen gives each of the two its place.
struct cntarcar {
    cntarcar();

    cnttabla CntArea{areas};
    cmb CmbCargo;
};

/// The staff of a site whose position may do an action; its value is the person's id.
class cmbpersonal_cargo_accion : public cmb {
public:
    explicit cmbpersonal_cargo_accion(const QString& id_local = {}, const QString& id_accion = {});

    void set_datos(const QString& id_local, const QString& id_accion);
};

/// The persons who hold a position; without one, the user chooses it first.
class frm_selpersonal_x_cargo : public modal_form<> {
public:
    explicit frm_selpersonal_x_cargo(const QString& id_cargo = {});

private:
    bool prepare() override { return list_persons(); }
    bool list_persons();

    cnttabla cargo_{{"RHS02", "Id_Cargo", "Desc_Larga"}};
    lst personal_;
};

/// A person who holds that position.
class cntperxcargo : public lookup {
public:
    explicit cntperxcargo(const QString& id_cargo);

private:
    std::optional<QString> search() override { return show_modal<frm_selpersonal_x_cargo>(id_cargo_); }
    QString describe(const QString& id_personal) override;

    QString id_cargo_;
};

} // namespace morvel
