/*
 * Loads diners from an xlsx sheet in two passes: it first reads and verifies the whole sheet, then
 * sends the kept rows to the database one at a time. The caller fills archivo, alta and servicios
 * before process; load_services offers the services, and at least one must be selected. Rows
 * turned down in either pass gather in refused_ with their reason, and process may still answer
 * true with some of them there. The client is known only from the start of the file name, which
 * create_workbook writes and id_cliente reads back.
 */
#include "clients/data/diner_upload.h"

#include "core/base/files.h"
#include "core/platform/workbook.h"
#include "core/system/sistema.h"
#include "security/data/generales.h"

#include <QFileInfo>
#include <QHash>

namespace morvel {
namespace {

// Rows 1 to 4 are not read as diners; the client's name that create_workbook puts in B2 lies
// there.
constexpr int first_data_row = 5;
// A longer name is cut to this length, not refused.
constexpr int max_name = 60;
// The order is that of sheet columns A to G, since the values index the cells read from left to
// right. column_count must stay last: its value, 7, is the number of columns read.
enum column { tipo, numero, paterno, materno, nombres, sexo, nacimiento, column_count };

/// The digits of a cell's whole part, also when it is kept as text; empty unless it is a number above 0.
QString digits_of(const value& cell)
{
    // A cell with 12345678.0 gives "12345678", while 0.5 or a word gives an empty text, which
    // read_diner then refuses.
    const auto number = decimal::parse(cell.text());
    return number && *number >= 1 ? number->text().section(u'.', 0, 0) : QString();
}

QDate date_of(const value& cell)
{
    // ISO text is tried first and date_from_text takes the rest. An invalid QDate has year 0, so
    // an unreadable date and one before 1900 both end as a null date.
    const QDate iso = QDate::fromString(cell.text(), Qt::ISODate);
    const QDate date = iso.isValid() ? iso : date_from_text(cell.text());
    return date.year() >= 1900 ? date : QDate();
}

/// Fills the diner, and gives the reasons to refuse it.
QStringList read_diner(const QList<value>& cells, const result_set& tipos, com_comensales_cllientes& diner)
{
    // The type is looked up before the number is padded, because its Ancho sets the width. With an
    // Ancho of 8, a cell holding 1234567 becomes "01234567", which restores the zero that a
    // numeric cell drops.
    const QString digits = digits_of(cells[numero]);
    diner.Id_DocIdent = zero_padded(digits_of(cells[tipo]), 3);
    const record document = tipos.find("Id_DocIdentidad", diner.Id_DocIdent);
    diner.NumDocumento = zero_padded(digits, document.integer("Ancho"));
    diner.ApePat = cells[paterno].text().left(max_name);
    diner.ApeMat = cells[materno].text().left(max_name);
    diner.Nombres = cells[nombres].text().left(max_name);
    diner.Sexo = cells[sexo].text().left(1).toUpper();
    diner.Fec_Nacimiento = date_of(cells[nacimiento]);

    // The tests do not stop at the first fault, so one row can bring several reasons. The length
    // is taken from the digits before padding, and only when the type is known, as there is no
    // width otherwise. The second surname may be missing, and so may the birth date, but a date
    // cell with unreadable text is refused.
    const std::pair<bool, const char*> faults[] = {
        {!document, "Código de documento de identidad no registrado o permitido"},
        {digits.isEmpty(), "Numero de documento de identidad no permitido"},
        {document && digits.size() > document.integer("Ancho"),
         "El número de documento tiene demasiados dígitos"},
        {diner.ApePat.isEmpty(), "Falta el apellido paterno"},
        {diner.Nombres.isEmpty(), "Faltan los nombres"},
        {diner.Sexo != "M" && diner.Sexo != "F", "El sexo debe ser M o F"},
        {diner.Fec_Nacimiento.isNull() && !cells[nacimiento].text().isEmpty(),
         "La fecha de nacimiento no es válida"},
    };
    QStringList reasons;
    for (const auto& [found, reason] : faults)
        if (found)
            reasons += reason;
    // The names are also checked by mysql::storable during verification, so its refusal counts as
    // one more reason for this row.
    if (const auto refusal = refusal_of([&] {
            return mysql::storable({diner.ApePat, diner.ApeMat, diner.Nombres});
        }))
        reasons += *refusal;
    return reasons;
}

// Covers the two fields that an accepted row may leave blank; the others have been required by
// read_diner.
void fill_gaps(com_comensales_cllientes& diner, const com_comensales_cllientes& earlier)
{
    if (diner.ApeMat.isEmpty())
        diner.ApeMat = earlier.ApeMat;
    if (diner.Fec_Nacimiento.isNull())
        diner.Fec_Nacimiento = earlier.Fec_Nacimiento;
}

} // namespace

std::optional<QString> diner_upload::create_workbook(const com_clientes& cliente)
{
    // The id has to lead the name, because id_cliente takes the first five characters: "00012_..."
    // gives back "00012".
    const QString name = safe_file_name(cliente.Id_Cliente) + '_' + day_id(today()) + ".xlsx";
    auto book = workbook::from_template("Pl_SubirComensal", program_path("TmpFiles/" + name));
    if (!book)
        return std::nullopt;
    book->set("B2", cliente.RazSocial);
    return book->save() ? std::optional(book->path()) : std::nullopt;
}

bool diner_upload::load_services()
{
    const result_set rows =
        ejecuta_sql("SELECT Id_Registro, Desc_Larga FROM gen_tcomunes WHERE Id_Tabla = 'PRD04' "
                    "AND Id_Registro IN (SELECT Id_Servicio FROM log_item_servicio) "
                    "ORDER BY Id_Registro");
    // Emptied before the rows are added, so earlier selections and percentages are lost on each
    // call, and a failed read does not leave the former list.
    servicios.clear();
    for (const record& row : rows)
        servicios += {row.text("Id_Registro"), row.text("Desc_Larga")};
    return bool(rows);
}

QString diner_upload::id_cliente() const { return QFileInfo(archivo).completeBaseName().left(5); }

// Stops at the first failed check, after telling the user. The client is looked up last, so the
// database is not read for a file that already fails on its name, its type or the user's choices.
bool diner_upload::passes_checks() const
{
    const QFileInfo file(archivo);
    if (archivo.isEmpty())
        return refuse("Seleccione archivo");
    if (!file.isFile())
        return refuse("EL archivo seleccionado no se ha encontrado");
    if (file.suffix().toLower() != "xlsx")
        return refuse("Archivo no permitido para este proceso");
    if (std::ranges::none_of(servicios, &service_choice::Activar))
        return refuse("Debe de seleccionar la menos un servicio");
    if (alta.isNull())
        return refuse("Debe de ingresar la: Fecha de Alta");
    return registro_a_objeto<com_clientes>(id_cliente()).Valido ||
           refuse("El nombre del archivo debe empezar con el Id. de un cliente registrado, y \"" +
                  id_cliente() + "\" no lo es");
}

bool diner_upload::process(const progress_report& progress)
{
    // Renewed before the checks, so that a run that ends early does not show the refused rows of
    // the one before.
    refused_ =
        result_set({"Fila", "Tipo", "Numero", "ApePat", "ApeMat", "Nombres", "Sexo", "Nacimiento", "Motivo"});
    if (!passes_checks())
        return false;
    // Narrowed to the types for natural persons, so a row with another type is refused as not
    // permitted.
    const result_set tipos = generales::docidentidad_listado().where("Pers_Natural", 1);
    if (!tipos)
        return false;
    progress("Leyendo archivo", 0, 0);
    const auto book = workbook::open(archivo);
    if (!book)
        return false;
    if (book->last_row() < first_data_row)
        return refuse("El archivo o contiene datos a procesar");
    // Verification ends before the first row is stored, since a later row may still replace an
    // earlier one of the same document.
    return store(verified_rows(*book, tipos, progress), progress);
}

QList<diner_upload::sheet_row> diner_upload::verified_rows(const workbook& book, const result_set& tipos,
                                                           const progress_report& progress)
{
    // With a last row of 12 there are 12 - 5 + 1 = 8 rows to read, 5 to 12.
    const int count = book.last_row() - first_data_row + 1;
    QList<sheet_row> kept;
    // Maps a document to its index in kept, which stays valid because rows there are replaced but
    // not removed.
    QHash<std::pair<QString, QString>, qsizetype> places;
    for (int done = 0; done < count; ++done) {
        progress("Verificado registros del archivo", done + 1, count);
        sheet_row row{first_data_row + done};
        for (int column = 1; column <= column_count; ++column)
            row.cells += book.cell({row.number, column});
        // A blank row is passed over without a reason and does not end the reading.
        if (std::ranges::all_of(row.cells, &QString::isEmpty, &value::text))
            continue;
        const QStringList reasons = read_diner(row.cells, tipos, row.diner);
        for (const QString& reason : reasons)
            refuse_row(row, reason);
        // A refused row does not reach places, so it cannot displace an earlier good row of the
        // same document.
        if (!reasons.isEmpty())
            continue;

        // A document that comes again is the same diner, and its last row holds.
        const std::pair document{row.diner.Id_DocIdent, row.diner.NumDocumento};
        if (places.contains(document)) {
            // Gaps are filled before the earlier row is overwritten, or its data would be lost. If
            // row 5 has a second surname and row 9 repeats the document without one, the entry
            // becomes row 9 with the surname of row 5, still in the place of row 5.
            fill_gaps(row.diner, kept[places[document]].diner);
            kept[places[document]] = row;
        } else {
            places[document] = kept.size();
            kept += row;
        }
    }
    return kept;
}

bool diner_upload::store(const QList<sheet_row>& rows, const progress_report& progress)
{
    // Built once, because the same selected services go with each diner.
    document_text chosen;
    for (const service_choice& service : std::as_const(servicios))
        if (service.Activar)
            chosen.add({"S", service.Id_Servicio, service.Porcentaje, service.Cantidad});

    // Each row is its own call and no transaction is opened around the loop, so an interruption
    // does not undo here the diners already sent. Progress counts the rows finished before the
    // current one; the call after the loop reports the full total.
    for (qsizetype done = 0; done < rows.size(); ++done) {
        progress("Registrando Comensal", done, rows.size());
        const com_comensales_cllientes& diner = rows[done].diner;
        const action_result answer = query("com_cargar_comensal", oLoc.Id_Local, id_cliente(), alta, chosen,
                                           diner.Id_DocIdent, diner.NumDocumento, diner.ApePat, diner.ApeMat,
                                           diner.Nombres, diner.Sexo, diner.Fec_Nacimiento);
        // A refusal concerns one row, so it is noted and the load goes on. Any other failure ends
        // the load and lists the current row with those after it: failing at index 3 of 10 adds
        // seven rows.
        if (answer.refused()) {
            refuse_row(rows[done], answer.mensaje());
        } else if (!answer) {
            // The user has been told why: the server is out of reach, or another station held the row's data
            // for longer than a lock is waited for. Trying the other rows would only repeat the message.
            for (const sheet_row& left : rows.mid(done))
                refuse_row(left, "No se registró: la carga se interrumpió");
            return false;
        }
    }
    progress("Registrando Comensal", rows.size(), rows.size());
    return true;
}

void diner_upload::refuse_row(const sheet_row& row, const QString& reason)
{
    // The row number, the seven cells and the reason must match in number and order the nine
    // columns that process gives refused_. The cells are shown as read, not as padded or cut for
    // the diner.
    QList<value> shown{row.number};
    for (const value& cell : row.cells)
        shown += cell.text();
    refused_.append(shown << reason);
}

} // namespace morvel
