#pragma once

#include "testing/database_test.h"

namespace morvel {

/// The site's stock of an item in the main warehouse.
inline decimal stock_of(const QString& id_local, const QString& id_item)
{
    return sql("SELECT Cantidad FROM log_stocks WHERE Id_Local = ? AND Id_Almacen = '001' AND Id_Item = ?",
               {id_local, id_item})
        .sum("Cantidad");
}

/// The stock rows that differ from their entries minus their exits.
inline QStringList stock_mismatches()
{
    return sql_rows(R"(
        SELECT c.Id_Local, c.Id_Almacen, d.Id_Item, SUM(IF(m.Tipo_Movimiento = 'I', 1, -1) * d.Cantd_Calculo) AS Movido,
               IFNULL(MAX(s.Cantidad), 0) AS Stock
          FROM log_movalmacen_det d
          JOIN log_movalmacen_cab c ON c.Id_Registro = d.Id_Cabecera
          JOIN log_movimientos m ON m.Id_Movimiento = c.Id_Movimiento
          JOIN log_items i ON i.Id_Item = d.Id_Item AND i.Control_Stock = 1
          LEFT JOIN log_stocks s ON (s.Id_Local, s.Id_Almacen, s.Id_Item) = (c.Id_Local, c.Id_Almacen, d.Id_Item)
         GROUP BY c.Id_Local, c.Id_Almacen, d.Id_Item HAVING Movido <> Stock)");
}

} // namespace morvel
