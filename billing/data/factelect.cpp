/*
 * Sends invoices, credit notes and daily summaries to SUNAT through an external signer program and
 * stores the answer. A document is first checked for an earlier answer, then its XML is written to
 * a file, the signer runs on that file, and its result is read from a text file beside it. The
 * signed XML and the answer are made storable before the final write. Invoices and notes share
 * send_document() and differ only in their generator, while summaries follow the same steps with
 * their own queries and write.
 */
#include "billing/data/factelect.h"

#include "billing/data/ubl_documents.h"
#include "billing/data/ubl_writer.h"
#include "core/base/files.h"
#include "core/db/mysql.h"
#include "core/platform/programs.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

namespace morvel {
namespace {

const QString sending = "Enviando documento a los servidores de SUNAT... Espere por favor";
const QString invalid_result = "El archivo resultado contiene información inválida.";

/// Stopping a signer could lose the answer to a document that SUNAT already has, so it is given all day.
constexpr std::chrono::hours signer_patience{24};

// Returning nullopt_t lets one call both report the reason and end a function with any kind of
// optional result.
std::nullopt_t stop(const QString& why)
{
    mensaje(why);
    return std::nullopt;
}

std::optional<QString> write_xml(const QString& code, const QString& text)
{
    const QString path =
        program_path("FactElect/Xml_Generado/" + safe_file_name(oSet.text("PRG07") + '-' + code) + ".xml");
    return factelect::grabar_xml(text, path) ? std::optional(path) : std::nullopt;
}

// Both generators must keep the signature of invoice_xml, since the parameter's type is taken from
// it.
std::optional<QString> write_document(const QString& id_documento, decltype(invoice_xml) xml_of)
{
    const record cabecera = factelect::obtener_cabecera_comprobante(id_documento).first();
    // Each read depends on the one before: without a header the detail is not asked for, and
    // without detail lines neither is the location, so no XML is written.
    const result_set detalle = cabecera ? factelect::obtener_detalle_comprobante(id_documento) : result_set();
    const auto ubigeo = detalle.empty() ? std::nullopt : sistema::obtener_cadena_ubigeo();
    if (!ubigeo)
        return std::nullopt;
    return write_xml(cabecera.text("CodSunat_DocTributario") + '-' + document_code(cabecera),
                     xml_of(cabecera, detalle, *ubigeo));
}

bool awaits_answer(const result_set& stored)
{
    // A read that failed ends here without this message, which is kept for a read that worked and
    // found nothing.
    if (stored.empty())
        return stored && refuse("No existe el documento registrado");
    return stored.first().text("Cod_RptaSunat").isEmpty() || refuse("Este documento ya ha sido enviado");
}

struct signed_file {
    QString path, xml;
    signer_result answer;
};

std::optional<signed_file> sign_and_send(const std::optional<QString>& path)
{
    if (!path)
        return stop("No se pudo generar el XML.");
    const QString signer = oSet.text("PRG20");
    if (!program_exists(signer))
        return stop("No existe el ejecutable:\n" + signer);

    // Chopping four characters removes ".xml", so "A.xml" expects its answer in "A.result.txt".
    const QString result_path = path->chopped(4) + ".result.txt";
    // A result left from an earlier run must go first, or a signer that wrote nothing would seem
    // to have answered with it.
    if (QFile::exists(result_path) && !QFile::remove(result_path))
        return stop("No se pudo eliminar el resultado anterior:\n" + result_path);
    // A run without an exit code also differs from 0, and is reported as -1.
    if (const auto code = run_program(signer, {*path}, signer_patience); code != 0)
        return stop("El proceso terminó con error. Código: " + QString::number(code.value_or(-1)));
    if (!QFile::exists(result_path))
        return stop("No se encontró el archivo resultado:\n" + result_path);

    const signer_result answer = factelect::leer_resultado_txt(result_path);
    // An empty state passes here because the callers treat it differently: send_document() refuses
    // it and fe_rdiario() stores "A".
    if (!answer.Ok || answer.Estado_Snt.size() > 1)
        return stop(invalid_result);
    // The file is read again after the run, so that the stored text is what the signer left there,
    // not what was generated.
    const auto bytes = read_file(*path);
    if (!bytes)
        return stop("Error al cargar el XML.");
    return signed_file{*path, QStringDecoder(QStringDecoder::Utf8)(*bytes), answer};
}

/// SUNAT's answer cannot be asked for again, so no letter of it is refused: the texts that are stored keep
/// each letter that the database has, and the XML, with references for the others, its meaning and its
/// signature.
signed_file as_stored(signed_file sent)
{
    signer_result& answer = sent.answer;
    for (QString* text :
         {&answer.Estado_Snt, &answer.Cod_RptaSunat, &answer.Msg_RptaSunat, &answer.Tick_Sunat})
        *text = mysql::with_stand_ins(*text);
    sent.xml = mysql::with_references(sent.xml);
    return sent;
}

/// Signers differ in the encoding of their messages.
QString decoded(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end count as an error instead of being held for a
    // next call. Conversion to QString does the decoding, so hasError() must come after it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? from_windows_1252(bytes) : text;
}

int minutes_of(const QString& hhmm)
{
    const qint64 time = decimal::leading(hhmm.left(4)).abs().whole();
    // Hours and minutes are split by whole division: "1435" gives 14 * 60 + 35 = 875, and digits
    // after the fourth, such as seconds, are ignored.
    return int(time / 100 * 60 + time % 100);
}

} // namespace

bool factelect::fe_ejecutar(const QString& id_documento) { return send_document(id_documento, generar_xml); }

bool factelect::fe_nota(const QString& id_documento) { return send_document(id_documento, genera_xml_nota); }

bool factelect::send_document(const QString& id_documento, xml_generator generate)
{
    const auto status = show_progress(sending);
    if (id_documento.trimmed().isEmpty() || !awaits_answer(obtener_cabecera_comprobante(id_documento)))
        return false;
    // Read before sending: once SUNAT has answered, nothing but the write may fail.
    const auto qr = obtener_cadena_qr(id_documento);
    // Without the QR data nothing is generated or sent.
    const auto signed_document = qr ? sign_and_send(generate(id_documento)) : std::nullopt;
    if (!signed_document)
        return false;
    const signed_file sent = as_stored(*signed_document);
    const signer_result& answer = sent.answer;
    if (answer.Estado_Snt.isEmpty())
        return refuse(invalid_result);

    // The hash comes from the signed file, not from the signer's CodHash. If none can be read it
    // is "X", and the answer is stored all the same.
    const QString hash = mysql::with_stand_ins(obtener_codhash(sent.path));
    return write("ctb_grabar_respuesta", id_documento, answer.Estado_Snt, answer.Cod_RptaSunat,
                 whole_text{answer.Msg_RptaSunat}, answer.Fec_Envio, answer.Hor_Envio, answer.Fec_RptaSunat,
                 answer.Hor_RptaSunat, hash, whole_text{*qr + '|' + hash}, whole_text{sent.xml});
}

bool factelect::fe_rdiario(const QString& id_resumen)
{
    const auto status = show_progress(sending);
    if (id_resumen.trimmed().isEmpty() || !awaits_answer(obtener_resumen_diario_cabecera(id_resumen)))
        return false;
    const auto signed_summary = sign_and_send(generar_xml_rdiario(id_resumen));
    if (!signed_summary)
        return false;
    const signed_file sent = as_stored(*signed_summary);
    const signer_result& answer = sent.answer;
    // The ticket is stored as well, and a missing state becomes "A" instead of stopping the write,
    // since the summary has already gone out.
    return write("ctb_grabar_respuesta_resumen", id_resumen,
                 answer.Estado_Snt.isEmpty() ? "A" : answer.Estado_Snt, whole_text{answer.Msg_RptaSunat},
                 answer.Tick_Sunat, answer.Fec_Envio, whole_text{sent.xml});
}

std::optional<QString> factelect::generar_xml(const QString& id_documento)
{
    return write_document(id_documento, invoice_xml);
}

std::optional<QString> factelect::genera_xml_nota(const QString& id_documento)
{
    return write_document(id_documento, credit_note_xml);
}

std::optional<QString> factelect::generar_xml_rdiario(const QString& id_resumen)
{
    const record cabecera = obtener_resumen_diario_cabecera(id_resumen).first();
    const result_set detalle = cabecera ? obtener__resumen_diario_detalle(id_resumen) : result_set();
    if (detalle.empty())
        return std::nullopt;
    return write_xml(summary_code(cabecera), daily_summary_xml(cabecera, detalle));
}

bool factelect::grabar_xml(const QString& texto, const QString& ruta)
{
    // The three bytes in front are the UTF-8 byte order mark.
    return write_file(ruta, "\xEF\xBB\xBF" + texto.toUtf8(), readers::anyone);
}

signer_result factelect::leer_resultado_txt(const QString& ruta)
{
    // Splitting at either character turns CR LF into an extra empty line, which is dropped for
    // having no equals sign.
    static const QRegularExpression line_break("[\r\n]");
    QHash<QString, QString> entries;
    for (const QString& line : decoded(read_file(ruta).value_or("")).split(line_break))
        if (line.contains(u'='))
            entries[line.section(u'=', 0, 0).trimmed()] = line.section(u'=', 1).trimmed();

    // The count must be taken before the entries are removed. Ok means that at least one known key
    // was found: with three entries, two of them known, one is left and 1 < 3, whereas an empty
    // file gives 0 < 0.
    const qsizetype given = entries.size();
    signer_result result{.CodHash = entries.take("CodHash"),
                         .Estado_Snt = entries.take("Estado_Snt"),
                         .Cod_RptaSunat = entries.take("Cod_RptaSunat"),
                         .Msg_RptaSunat = entries.take("Msg_RptaSunat"),
                         .Tick_Sunat = entries.take("Tick_Sunat"),
                         .Cadena_Qr = entries.take("Cadena_Qr"),
                         .Fec_Envio = date_from_sql(entries.take("Fec_Envio")),
                         .Fec_RptaSunat = date_from_sql(entries.take("Fec_RptaSunat")),
                         .Hor_Envio = minutes_of(entries.take("Hor_Envio")),
                         .Hor_RptaSunat = minutes_of(entries.take("Hor_RptaSunat"))};
    result.Ok = entries.size() < given;
    return result;
}

QString factelect::obtener_codhash(const QString& ruta)
{
    QXmlStreamReader xml(read_file(ruta).value_or(""));
    std::optional<QString> digest;
    // The first digest in the signature namespace is kept, but reading goes on to the end so that
    // broken XML further down is still noticed.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && !digest && xml.name() == u"DigestValue" &&
            xml.namespaceUri() == ubl_writer::signature_namespace)
            digest = xml.readElementText().trimmed();
    if (!xml.hasError())
        return digest.value_or("X");
    mensaje("Error al cargar el XML.");
    return "X";
}

std::optional<QString> factelect::obtener_cadena_qr(const QString& id_documento)
{
    const record cabecera = obtener_cabecera_comprobante(id_documento).first();
    if (!cabecera)
        return std::nullopt;
    // The single record carries no line end, which lets send_document() append a bar and the hash
    // on the same line.
    return document_text(document_text::line_ends::between_records)
        .add({oSet.text("PRG07"), cabecera["CodSunat_DocTributario"], cabecera["Serie"],
              cabecera["NumComprob"], cabecera["Total_IGV"], cabecera["Importe_Total"],
              cabecera["Fec_Emision"], cabecera.integer("DocIden_CodSunat"), cabecera["NumDocumento"]})
        .text();
}

bool factelect::verificar_docident_docelect(const QString& id_doctrib, const QString& id_docident)
{
    return query("ctb_verificar_docident_docelect", id_doctrib, id_docident).first().number("Valido") != 0;
}

result_set factelect::obtener_cabecera_comprobante(const QString& id_documento)
{
    return query("ctb_cabecera_comprobante", id_documento);
}

result_set factelect::obtener_detalle_comprobante(const QString& id_documento)
{
    return query("ctb_detalle_comprobante", id_documento);
}

result_set factelect::obtener_resumen_diario_cabecera(const QString& id_resumen)
{
    return query("ctb_obtener_resumen_diario_cabecera", id_resumen);
}

result_set factelect::obtener__resumen_diario_detalle(const QString& id_resumen)
{
    return query("ctb_obtener__resumen_diario_detalle", id_resumen);
}

} // namespace morvel
