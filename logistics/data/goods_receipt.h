#pragma once

#include "logistics/data/purchasing.h"

namespace morvel {

/// What arrived of one order line, in its unit and before tax.
struct received_line {
    QString Id_Registro, Id_Item, Desc_Item, Desc_UndMedida;
    decimal Cantidad, Prec_Unit;
};

/// The goods that come into a warehouse of the current site with one invoice. Nothing is stored before
/// send().
class goods_receipt {
public:
    void add(const received_line& line);
    /// Every line of the item.
    void remove(const QString& id_item);

    /// `Id_Item`, `Descripcion`, `UndMedida` and `Cantidad`, summed by item and unit.
    result_set items() const;
    QStringList order_line_ids() const;
    /// With tax.
    decimal valuation() const { return lines_.sum("Total"); }
    document_text text() const;

    /// The id of the warehouse movement; nothing, after saying why, when it was not registered.
    std::optional<QString> send() const;

    ctb_docxpagar invoice;
    QString id_almacen, serie_guia, numero_guia;

private:
    result_set lines_{
        {"Id_Registro", "Id_Item", "Descripcion", "UndMedida", "Cantidad", "Prec_Unit", "Total"}};
};

} // namespace morvel
