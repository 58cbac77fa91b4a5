#pragma once

#include "pos/data/venta_en_curso.h"
#include "pos/screens/diner_entry.h"
#include "pos/screens/item_entry.h"
#include "pos/screens/sale_controls.h"

namespace morvel {

/// The point of sale.
class frm_caja : public frm_base {
public:
    frm_caja();

private:
    bool prepare() override;
    bool holds_unsaved_work() override { return !venta_.lineas().isEmpty(); }
    /// No finger is read for this screen while the other is open.
    template <class Screen>
    void open_over(const auto&... arguments);
    part register_tools();
    void registro_rapido();
    void choose_register();
    void nueva_venta();
    bool cargar_detalle(const itmvta& item, int cantidad);
    void click_botonera(const QString& id_item) { item_.add_one(id_item); }
    void show_lines(const QString& id_item = {});
    void save();
    /// Whether the sale is left with a tax document to print.
    bool issue_document(const QString& id_venta);
    void issue_and_print(const QString& id_venta);

    result_set cajas_;
    venta_en_curso venta_;

    cmb caja_;
    txtfecha fecha_;
    diner_entry comensal_;
    item_entry item_;
    grd lineas_;
    txtmonto total_{"99,999.99"};
    cntselcomprob comprobante_;
    cmbitmsvrap servicio_;
};

} // namespace morvel
