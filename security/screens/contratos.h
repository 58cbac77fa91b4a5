#pragma once

#include "core/ui/record_form.h"
#include "security/screens/staff_lookups.h"

namespace morvel {

/// A person's contracts. Its button ends the active one, or adds one when there is none.
class frm_contratos_personal : public frm_base {
public:
    explicit frm_contratos_personal(const QString& id_personal);

private:
    bool prepare() override { return person_.Valido && load(); }
    bool load();
    void show_chosen();
    void add_or_end();

    rhs_personal person_;
    result_set contracts_;
    lst list_;
    txt sucursal_, area_, cargo_, vigencia_, estado_;
    txtfecha desde_, hasta_;
    btn action_;
};

class frm_contrato_datos : public record_form<rhs_contratos> {
public:
    explicit frm_contrato_datos(const QString& id_personal);

private:
    bool prepare() override { return person_.Valido; }
    bool before_save() override;
    part term();

    rhs_personal person_;
    cntarcar position_;
};

/// Ends a contract, and answers its id.
class frm_terminar_contrato : public modal_form<> {
public:
    explicit frm_terminar_contrato(const QString& id_contrato);

private:
    bool prepare() override { return contract_.Valido; }
    void end();

    rhs_contratos contract_;
    txtfecha fecha_;
    cnttabla motivo_{{"RHS05", "Id_EstTrab", "Desc_Larga"}};
};

} // namespace morvel
