#pragma once

#include "core/system/sistema.h"

namespace morvel {

/// Tax documents and their catalogues.
class contabilidad : public aa_clase_base_datos_aa {
public:
    static result_set condpago_listado();
    static bool condpago_insertar(const ctb_condiciones_pago& condicion);
    static bool condpago_modificar(const ctb_condiciones_pago& condicion);

    static result_set doctrib_listado();
    /// A type that does not say how it is sent is sent individually.
    static bool doctrib_insertar(const ctb_doctributario& tipo);
    static bool doctrib_modificar(const ctb_doctributario& tipo);
    static result_set identificacion_x_docemitir(const QString& id_doctrib);

    static result_set lista_series(const QString& id_local);
    static result_set notascred_x_local(const QString& id_local);
    static bool serie_insertar(const ctb_series& serie);
    /// Whether any site has that code for that type of document.
    static bool serie_existe(const ctb_series& serie);

    static result_set mcobpag_listado();
    static bool mcobpag_insertar(const ctb_mpagcob& medio);
    static bool mcobpag_modificar(const ctb_mpagcob& medio);

    static result_set listado_documentos_emitidos();
    static result_set docemitido_obtener_x_id(const QString& id_documento);
    static result_set obtener_documento_emitido(const QString& id_documento);
    static result_set detalle_x_id_comprobante(const QString& id_documento);
    static result_set datos_comprobante_emitido(const QString& id_documento);
    /// The same for the document of a sale.
    static result_set datos_comprobante_de_venta(const QString& id_venta);
    static result_set comprobantes_x_anular();

    /// Answers `Id_Documento`.
    static action_result registra_doc_emitir(const document_text& documento);
    /// Answers `Id_Documento`: a new credit note, or the one that is still to be sent.
    static action_result genera_nota_cred_deb(const QString& id_documento, const QString& id_serie,
                                              const QString& id_motivo, const QString& justificacion,
                                              const QString& id_user);
    /// Answers `Id_Resumen`: a new daily summary, or the one that is still to be sent.
    static action_result anular_boleta_venta(const QString& id_documento, const QString& id_user,
                                             const QString& cod_anula);
};

} // namespace morvel
