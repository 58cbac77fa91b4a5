#pragma once

#include "core/system/sistema.h"

namespace morvel {

/// One line of an invoice or a receipt written by hand.
struct linea_de_comprobante {
    static inline const QString sin_liquidacion = "XXXXXXXXXXXXXXX|XXXXX|XXXXXXXX";

    /// Works out the other amounts from quantity, price, discount and rate, unless quantity or price is 0.
    void calcular_importe();

    /// "L" from a settlement, "M" manual.
    QString Origen;
    QString Id_Item, Descripcion, Desc_Adicional, Id_UM_Desc, Tipo_Afectacion;
    decimal Cantidad, Precio_Unitario, Descuento;
    decimal Porcentaje_IGV = oSet.number("CTB01");
    decimal Valor_Unitario, Valor_Venta, Base_IGV, Importe_IGV, Importe_ISC, Importe_ICBPER, Importe_Total;
    QString Identificador = sin_liquidacion;
};

/// An invoice or a receipt being written by hand.
class documento_manual {
public:
    /// False, after saying why, for a repeated item or a line that the document cannot hold.
    bool agregar(const linea_de_comprobante& linea);
    /// Its number is not given again.
    void quitar(int num_linea) { lineas_.remove(num_linea); }

    result_set filas() const;
    decimal total(decimal linea_de_comprobante::*importe) const;

    /// Offers to store a buyer who is not a client, or keeps a client's new address. False, after saying why,
    /// when what was to be stored was not; a buyer left unstored is no failure.
    [[nodiscard]] bool guardar_cliente();
    document_text texto() const;

    QString Id_TipoOperacion = oSet.text("CTB03");
    QString Id_DocTrib, Id_Serie, Serie, Id_Cond_Pago, Observacion;
    QDate Fec_Emision = today(), FecVenc;
    /// Its id is "X" when it is not a client.
    com_clientes comprador;

private:
    QMap<int, linea_de_comprobante> lineas_;
    int ultima_linea_ = 0;
};

} // namespace morvel
