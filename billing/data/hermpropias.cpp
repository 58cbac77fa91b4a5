/*
 * Makes two files for an issued document: a QR picture, drawn by an outside program, and a copy of
 * the signed XML kept in the database. Both take their path from program_path and a name passed
 * through safe_file_name, so the same name overwrites the earlier file.
 */
#include "billing/data/hermpropias.h"

#include "billing/data/factelect.h"
#include "core/base/files.h"
#include "core/platform/programs.h"

#include <QFile>

namespace morvel {

std::optional<QString> hermpropias::crear_qr(const QString& texto, const QString& nombre)
{
    static const QMap<int, QString> failures{{1, "Parametros Incorrectos"},
                                             {2, "Texto Vacio"},
                                             {3, "Error al generar QR"},
                                             {4, "No se pudo grabar el archivo"}};

    const QString path = program_path("Graficos/qrs/" + safe_file_name(nombre) + ".png");
    // An empty code means that the program could not be run. It does not compare equal to 0, so it
    // falls through to the message below.
    const auto code = run_program(oSet.text("PRG15"), {"qr", texto, path});
    if (code == 0)
        return path;
    mensaje(code ? failures.value(*code) : "No se pudo ejecutar el generador de códigos QR");
    return std::nullopt;
}

void hermpropias::descargar_xml_firmado(const QString& id_documento, const QString& accion)
{
    const record documento = ejecuta_sql(R"(
        SELECT CONCAT_WS('-', t.Desc_Corta, c.Serie, c.NumComprob) AS Nombre, c.XmlFirmado
          FROM ctb_docemitidos_cab c JOIN ctb_doctributario t ON t.Id_DocTrib = c.Id_DocTrib
         WHERE c.Id_Documento = ?)",
                                         id_documento)
                                 .first();
    if (!documento)
        return;
    const QString path = program_path("TmpFiles/" + safe_file_name(documento.text("Nombre")) + ".xml");
    // Goes before the action is looked at, so an action other than A or D just deletes the file.
    // It also keeps an old download from passing for the current one when the XML is missing or
    // cannot be written.
    QFile::remove(path);
    if (accion != "A" && accion != "D")
        return;

    const QString xml = documento["XmlFirmado"].sql_text();
    if (xml.isEmpty())
        mensaje("El documento aún no tiene XML firmado");
    else if (!factelect::grabar_xml(xml, path))
        report_failure("No se pudo grabar el archivo " + path);
    else if (accion == "A")
        open_with_desktop(path);
    else
        mensaje("Se descargo y almaceno el archivo: " + path);
}

} // namespace morvel
