#pragma once

#include "billing/data/documento_manual.h"
#include "billing/screens/invoicing_controls.h"
#include "security/screens/code_lookups.h"

namespace morvel {

/// Builds one line of a manual document, from an item or from a settlement of the buyer.
class frm_add_item_comprobante : public modal_form<linea_de_comprobante> {
public:
    /// "X" for a buyer who is not a client.
    explicit frm_add_item_comprobante(const QString& id_cliente);

private:
    void state_checks();
    part importes();

    void elegir_origen();
    void limpiar();
    bool carga_item(const QString& id_item);
    void buscar();
    void cargar_liquidado(const record& liquidado);
    void tomar_precio();
    void liberar_precio();
    void calcular_importe();
    void agregar();

    QString id_cliente_;
    linea_de_comprobante linea_;
    bool precio_libre_ = false;

    cmb origen_{{{"Vinculado a una Liquidación", "L"}, {"Item Ingreso Manual", "M"}}};
    txt id_item_, unidad_;
    edt adicional_;
    cnttabsnt afectacion_{"SNT18"};
    cmblistaprecios lista_;
    txtmonto cantidad_{"99,999.99"}, precio_{"99,999.99"}, descuento_{"99,999.99"};
    btnimg editar_precio_{"document-edit", "Cambiar el Precio Unitario"};
    btn agregar_{"&Agregar", "list-add"};
};

} // namespace morvel
