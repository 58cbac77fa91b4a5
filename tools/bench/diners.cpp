/*
 * Times two tasks of the office: filtering the list from which a diner is picked, and uploading a
 * workbook of 5,000 new ones. Both are measured in bare calls, so that the figures can be compared
 * between machines. What an earlier upload left is deleted first, because the same document
 * numbers are uploaded on each run. The picker is timed before the upload, whose rows therefore do
 * not weigh on it.
 */
#include "clients/data/diner_upload.h"
#include "clients/screens/comensales.h"
#include "core/base/files.h"
#include "core/platform/workbook.h"
#include "tools/bench/bench.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>

namespace morvel::bench {
namespace {

constexpr int uploaded_rows = 5000;

QString filled_workbook()
{
    // An earlier run's is left where the template is copied to, which refuses to replace it.
    QFile::remove(program_path("TmpFiles/00002.xlsx"));
    // The rows begin at the fifth of the sheet, so n = 0 goes to row 5 and n = 4,999 to row 5,004.
    // Their documents run from 70000000 to 70004999: forget_uploaded_diners() finds them again by
    // the leading 7.
    workbook book = workbook::from_template("Pl_SubirComensal", program_path("TmpFiles/00002.xlsx")).value();
    for (int n = 0; n < uploaded_rows; ++n)
        book.set_row({5 + n, 1}, {1, 70'000'000 + n, QString("QUISPE %1").arg(n), "MAMANI", "ROSA ELENA", "F",
                                  QDate(1990, 1, 1).addDays(n)});
    require(book.save(), "saving the workbook");
    return book.path();
}

void forget_uploaded_diners()
{
    // The joins are inner, so a diner is matched through its rows in both of the other tables, and
    // all three go in one statement.
    sql("DELETE c, h, s FROM com_comensales_cllientes c "
        "JOIN com_hist_alta_baja_comensal h ON h.Id_Comensal = c.Id_Registro "
        "JOIN com_comensal_set_serv s ON s.Id_Comensal = c.Id_Registro WHERE c.NumDocumento LIKE '7%'");
}

void measure_upload()
{
    diner_upload upload;
    require(upload.load_services(), "reading the services");
    for (service_choice& service : upload.servicios)
        service.Activar = 1;
    upload.archivo = filled_workbook();
    upload.alta = today();
    // A refused row fails the run, or an upload that skipped its work would pass for a fast one.
    const auto load = [&] {
        require(upload.process([](auto&&...) {}) && upload.refused_rows().empty(), "the upload");
    };
    // The upload runs once, since a second would meet its own documents. The goal of 10 a row
    // allows 50,000 bare calls for the whole.
    report("An upload of 5,000 diners", cost(load) / uploaded_rows, "bare calls a row", {.at_most = 10});
}

/// From the key to the repainted list, for a letter that every name holds.
void measure_picker()
{
    frm_seleccion_comensal_todos picker;
    require(picker.present(Qt::NonModal), "opening the picker");
    QLineEdit* filter = picker.findChild<QLineEdit*>();
    // Handles the repaint of the emptied list here, outside the timed part, which would otherwise
    // pay for it.
    const auto start_empty = [&] {
        filter->clear();
        QApplication::processEvents();
    };
    const auto type = [&] {
        // sendEvent() delivers at once and does not take ownership, so the key can live on the
        // stack. The queued work that it causes is done by processEvents().
        QKeyEvent key(QEvent::KeyPress, Qt::Key_L, {}, "L");
        QApplication::sendEvent(filter, &key);
        QApplication::processEvents();
    };
    report("A keystroke in a picker of 20,000 diners", cost(type, 21, start_empty), "bare calls",
           {.at_most = 30});
    // One "L" proves that the filter was emptied before the last key, as two would read "LL". The
    // row count proves that the letter kept the whole list.
    require(filter->text() == "L" && picker.findChild<QListView*>()->model()->rowCount() >= 20'000,
            "filtering");
}

} // namespace

void measure_diners()
{
    log_in("US000", "LC000");
    forget_uploaded_diners();
    measure_picker();
    measure_upload();
}

} // namespace morvel::bench
