#pragma once

#include <QDate>
#include <QString>

namespace morvel {

/// The electronic document of a register's sale, with its QR code, on the receipt printer.
bool compelect_tiket(const QString& id_venta);
/// Any issued document, on a sheet.
bool comprobante_emitido(const QString& id_documento);

bool hoja_liqudiacion_detallada(const QString& id_liquidacion);
bool consumo_comesal_x_periodo(const QString& id_comensal, QDate desde, QDate hasta);

} // namespace morvel
