#pragma once

#include "billing/screens/list_with_tools.h"

namespace morvel {

/// The issued tax documents of every site, and all that can be done with one.
class frm_listado_doc_emitidos : public list_with_tools {
public:
    frm_listado_doc_emitidos();

private:
    void registrar();
    void enviar(const record& documento);
    void anular(const record& documento);
    void anular_con_nota(const QString& id_documento);
    void anular_con_resumen(const QString& id_documento);
    void informar_anulacion(const QString& id_documento, const QString& respuesta);
    record listed(const QString& id_documento) const
    {
        return grid.rows().find("Id_Documento", id_documento);
    }
};

} // namespace morvel
