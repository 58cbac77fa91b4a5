#pragma once

#include "core/system/sistema.h"

namespace morvel {

/// The files that go with an issued document.
class hermpropias : public aa_clase_base_datos_aa {
public:
    /// Has the QR program (parameter PRG15) write Graficos/qrs/<nombre>.png, and gives that path.
    static std::optional<QString> crear_qr(const QString& texto, const QString& nombre);
    /// Writes the signed XML to TmpFiles, and opens it ("A") or says where it is ("D").
    static void descargar_xml_firmado(const QString& id_documento, const QString& accion);
};

} // namespace morvel
