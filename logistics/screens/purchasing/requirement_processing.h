#pragma once

#include "logistics/data/requirement_approval.h"
#include "logistics/screens/purchasing/site_list.h"

namespace morvel {

/// The requirements of a site that wait for the office.
class frm_porcesar_requerimiento : public site_list {
public:
    frm_porcesar_requerimiento();

private:
    bool prepare() override;
};

/// Decides the lines of one requirement against the stocks; answers its id once processed.
class frm_procesar_requerimiento_compra : public modal_form<> {
public:
    frm_procesar_requerimiento_compra(const QString& id_local, const QString& id_requerimiento);

private:
    bool prepare() override;
    bool holds_unsaved_work() override { return approval_.any_decided(); }
    part heading();
    void approve_line(const record& line);
    void approve_all();
    void process();

    requirement_approval approval_;
    grd grid_;
};

/// Answers the quantity to approve of one line.
class frm_item_requerido_aprobar : public modal_form<decimal> {
public:
    frm_item_requerido_aprobar(const QString& id_registro, decimal aprobado);

private:
    bool prepare() override { return bool(line_); }
    decimal quantity(const char* column) const { return line_.number(column).rounded(4); }
    void approve();

    record line_;
    txtmonto aprobar_{"9,999,999.9999"};
};

} // namespace morvel
