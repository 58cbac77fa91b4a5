#pragma once

#include <QDate>
#include <QString>

// Each answers false, after a message, when it could not print.

namespace morvel {

/// One ticket on the site's receipt printer.
bool tik_venta(const QString& id_venta, bool oculta_precio = false);
/// The closing ticket, on the same printer.
bool cierre_caja(const QString& id_caja);
/// A fund's movements from one day to another, both included.
bool movimientos_fondos(const QString& id_fondo, QDate desde, QDate hasta);

} // namespace morvel
