#pragma once

#include "core/system/sistema.h"

namespace morvel {

/// What the signer left in its result file. Times are minutes since midnight.
struct signer_result {
    /// The file held at least one known key.
    bool Ok = false;
    QString CodHash, Estado_Snt, Cod_RptaSunat, Msg_RptaSunat, Tick_Sunat, Cadena_Qr;
    QDate Fec_Envio, Fec_RptaSunat;
    int Hor_Envio = 0, Hor_RptaSunat = 0;
};

/// Electronic invoicing. A run writes a stored document's XML, has the outside signer (parameter PRG20) sign
/// and send it, and stores the answer. It is true when an answer was stored, be it a rejection; otherwise it
/// has said why, and the document can be sent again.
class factelect : public aa_clase_base_datos_aa {
public:
    /// An invoice or a receipt.
    static bool fe_ejecutar(const QString& id_documento);
    static bool fe_nota(const QString& id_documento);
    static bool fe_rdiario(const QString& id_resumen);

    /// Each writes the unsigned file in FactElect/Xml_Generado and gives its path.
    static std::optional<QString> generar_xml(const QString& id_documento);
    static std::optional<QString> genera_xml_nota(const QString& id_documento);
    static std::optional<QString> generar_xml_rdiario(const QString& id_resumen);
    /// As UTF-8 with a byte-order mark.
    [[nodiscard]] static bool grabar_xml(const QString& texto, const QString& ruta);

    static signer_result leer_resultado_txt(const QString& ruta);
    /// The first digest of a signed file; "X" when it has none.
    static QString obtener_codhash(const QString& ruta);
    /// The fields of the QR text that precede the hash.
    static std::optional<QString> obtener_cadena_qr(const QString& id_documento);

    static bool verificar_docident_docelect(const QString& id_doctrib, const QString& id_docident);

    static result_set obtener_cabecera_comprobante(const QString& id_documento);
    static result_set obtener_detalle_comprobante(const QString& id_documento);
    static result_set obtener_resumen_diario_cabecera(const QString& id_resumen);
    static result_set obtener__resumen_diario_detalle(const QString& id_resumen);

private:
    using xml_generator = std::optional<QString> (*)(const QString& id);

    static bool send_document(const QString& id_documento, xml_generator generate);
};

} // namespace morvel
