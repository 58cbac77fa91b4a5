/*
 * Declares a modal form that gathers a tax document from several controls: its type and series,
 * the buyer, two dates, a condition and a grid of lines. Anything typed since it opened counts as
 * unsaved work.
 */
#pragma once

#include "billing/data/documento_manual.h"
#include "billing/screens/invoicing_controls.h"
#include "core/ui/lookups.h"

namespace morvel {

/// An invoice or a receipt written by hand; answers the stored document's id.
class frm_comprobante_datos : public modal_form<> {
public:
    frm_comprobante_datos();

private:
    bool holds_unsaved_work() override { return typed_since_opened(); }
    part cabecera();
    part totales();

    void calcular_vencimiento();
    void calcular_totales();
    void agregar_item();
    void quitar_item(const record& linea);
    void grabar();

    documento_manual documento_;
    cntcomprobante comprobante_;
    cntcliente cliente_;
    txtfecha emision_, vencimiento_;
    cnttabla condicion_{{"CTB01", "Id_Condicion", "Desc_Larga"}};
    grd lineas_;
    // Ties an amount box to a member of the line type, so one loop can serve all the boxes.
    QList<std::pair<txtmonto*, decimal linea_de_comprobante::*>> totales_;
};

} // namespace morvel
