#pragma once

#include "core/db/result_set.h"

// The unsigned XML of the electronic documents, in SUNAT's profile of UBL.

namespace morvel {

/// Of an invoice or a receipt. `ubigeo` is the issuer's "DEPARTMENT|PROVINCE|DISTRICT".
QString invoice_xml(const record& cabecera, const result_set& detalle, const QString& ubigeo);
QString credit_note_xml(const record& cabecera, const result_set& detalle, const QString& ubigeo);
QString daily_summary_xml(const record& cabecera, const result_set& detalle);

/// "F001-00000012".
QString document_code(const record& documento);
/// "RC-20260305-1".
QString summary_code(const record& resumen);

} // namespace morvel
