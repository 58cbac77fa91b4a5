#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// A screen about one diner. It does not open without one.
class diner_form : public frm_base {
protected:
    diner_form(const QString& caption, const QString& id_comensal)
        : frm_base(caption), comensal(sistema::registro_a_objeto<com_comensales_cllientes>(id_comensal)),
          cliente(sistema::registro_a_objeto<com_clientes>(comensal.Id_Cliente))
    {
    }

    /// What prepare() is to other screens.
    virtual bool load() = 0;

    const com_comensales_cllientes comensal;
    const com_clientes cliente;

private:
    bool prepare() final { return comensal.Valido && load(); }
};

} // namespace morvel
