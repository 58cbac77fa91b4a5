/*
 * Helpers that build and issue documents for tests without going through the screens. line_of()
 * makes a priced line, invoice_of() and receipt_of() gather lines into an unsaved document, and
 * issue() registers it and gives the id that stored() and credit_note() take. Registering does not
 * send: a test that needs the document sent does that itself. fake_signer() writes a small script
 * that plays the signing program, so a test can choose the answer.
 */
#pragma once

#include "billing/data/contabilidad.h"
#include "billing/data/documento_manual.h"
#include "pos/tests/demo_sales.h"

#include <QFile>

// Short ways to issue the demo company's documents.
namespace morvel::demo {

inline const QString textiles = "00001";
inline const QString office_invoice_notes = "00003", office_receipt_notes = "00004";
inline const QString ate_invoices = "00005", ate_receipts = "00006", ate_tickets = "00009";

inline linea_de_comprobante line_of(const QString& item, decimal quantity, decimal price,
                                    decimal discount = 0)
{
    linea_de_comprobante line{.Origen = "M",
                              .Id_Item = item,
                              .Tipo_Afectacion = "18001",
                              .Cantidad = quantity,
                              .Precio_Unitario = price,
                              .Descuento = discount};
    // Computes the amount from the fields set above, so it has to come after them.
    line.calcular_importe();
    return line;
}

/// A cash invoice of the office to TEXTILES DEL SUR.
inline documento_manual invoice_of(const QList<linea_de_comprobante>& lines = {line_of(lunch, 3, 10)})
{
    documento_manual invoice;
    invoice.Id_DocTrib = "001";
    invoice.Id_Serie = "00001";
    invoice.Serie = "F001";
    invoice.Id_Cond_Pago = "001";
    invoice.FecVenc = today();
    invoice.comprador = sistema::registro_a_objeto<com_clientes>(textiles);
    // A refused line fails the test here instead of leaving an invoice that is silently shorter.
    for (const auto& line : lines)
        EXPECT_TRUE(invoice.agregar(line));
    return invoice;
}

inline documento_manual receipt_of(const QList<linea_de_comprobante>& lines = {line_of(lunch, 3, 10)})
{
    // Starts from an invoice to reuse the adding of lines, then replaces type, series and buyer
    // together. The buyer is assigned whole, so no field of the invoice's client remains.
    documento_manual receipt = invoice_of(lines);
    receipt.Id_DocTrib = "002";
    receipt.Id_Serie = "00002";
    receipt.Serie = "B001";
    receipt.comprador = {
        .Id_Cliente = "X", .Id_DocIdentidad = "001", .NumDocumento = "45000001", .RazSocial = "IRMA PEÑA"};
    return receipt;
}

inline QString issue(const documento_manual& document)
{
    // The check does not stop the test, so after a failure the caller goes on with whatever id the
    // answer holds.
    const action_result answer = contabilidad::registra_doc_emitir(document.texto());
    EXPECT_TRUE(answer) << answer.mensaje();
    return answer.id("Id_Documento");
}

inline action_result credit_note(const QString& id_documento, const QString& id_serie = office_invoice_notes)
{
    // The reason contains characters that have a meaning in XML, so the note comes out well formed
    // only if they are escaped.
    return contabilidad::genera_nota_cred_deb(id_documento, id_serie, "16001", "ERROR & <FALLA>", "US000");
}

inline ctb_docemitidos_cab stored(const QString& id_documento)
{
    return sistema::registro_a_objeto<ctb_docemitidos_cab>(id_documento);
}

inline QString document_of(const QString& id_venta)
{
    // MAX reduces the lines of a sale to a single value.
    return sql_text("SELECT MAX(Id_Comprobante) FROM com_venta_det WHERE Id_Venta = ?", {id_venta});
}

/// A signer that runs those shell commands, in which `answer` writes the result file; gives its path.
inline QString fake_signer(const QString& commands)
{
    // The path is the same for each call, so a new script replaces the one before.
    const QString path = program_path("bin/firmador");
    // The result goes beside the XML file: F001.xml gives F001.result.txt. answer passes its text
    // to printf as the format, which turns a written \n into a line break; a percent sign would be
    // read as a directive.
    const QString script = "#!/bin/sh\nxml=$1\nanswer() { printf \"$1\" > \"${xml%.xml}.result.txt\"; }\n";
    EXPECT_TRUE(write_file(path, (script + commands).toUtf8()));
    // Execution is needed to start the script, and the write permission lets a later call replace
    // it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

inline const QString stand_in_signer = "morvel-firma-demo";
inline const QString rejection = R"(answer 'Estado_Snt=R\nCod_RptaSunat=2017\nMsg_RptaSunat=RUC no válido')";

} // namespace morvel::demo
