#pragma once

#include <QDate>
#include <QString>

namespace morvel {

/// The electronic document of a register's sale, with its QR code, on the receipt printer.
bool compelect_tiket(const QString& id_venta);
/// Any issued document, on a sheet.
bool comprobante_emitido(const QString& id_documento);

} // namespace morvel
