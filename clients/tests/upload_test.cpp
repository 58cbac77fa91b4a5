/*
 * Takes the upload of diners from workbook to database: creating the template, filling it,
 * processing it, and reading the rejected rows and the tables afterwards. The fixture opens the
 * diner list of client 90001, and load then goes through the upload screen in the order a user
 * would. The file's name decides which client receives the rows. A row that is refused is listed
 * with its reason while the others are stored, and a row that is stored brings its diner,
 * registration and service setting together. The last test sets a second connection against the
 * upload to provoke a lock wait that runs out and then a deadlock.
 */
#include "clients/tests/client_test.h"
#include "core/platform/workbook.h"
#include "pos/tests/demo_sales.h"
#include "testing/books.h"
#include "testing/read_workbook.h"
#include "testing/text_matchers.h"
#include "tools/installer/installation.h"

#include <QDeadlineTimer>
#include <QThread>

#include <thread>

namespace morvel {
namespace {

using namespace testing;

class upload : public client_test {
protected:
    upload() { on_client("Personal  Comensal"); }

    // The rows are the items of a Python list, pasted into the script that edits a copy of the
    // template. They are appended below the template's own content, so the first lands on sheet
    // row 5, the number that rejections are reported with.
    static QString workbook_with(const QString& name, const QString& rows)
    {
        const QString path = copiar_plantilla("Pl_SubirComensal", program_path(name)).value();
        edit_workbook(path, "for row in [" + rows + "]: sheet.append(row)");
        return path;
    }

    void choose(const QString& path)
    {
        user.press("Buscar archivo");
        user.choose_file(path);
    }

    // These values come back in the stored setting as 80.00 and 2, under the service whose id ends
    // in 3.
    void give_dinner()
    {
        user.select_row("CENA");
        user.tick("Activar");
        user.type("Cantidad", "2");
        user.type("Porcentaje", "80");
        user.press("Actualizar servicio");
    }

    // Must start from the diner list. It returns the message of the processing, after which
    // user.rows() reads the rejected rows until that window is closed.
    QString load(const QString& path)
    {
        user.press("Subir Plantilla");
        choose(path);
        user.type("Fecha de Alta", "01032024");
        give_dinner();
        return press_and_read("Procesar");
    }

    static QStringList diners_of(const QString& id_cliente)
    {
        return sql_rows("SELECT Id_DocIdent, NumDocumento, ApePat, ApeMat, Nombres, Sexo, Fec_Nacimiento "
                        "FROM com_comensales_cllientes WHERE Id_Cliente = ? ORDER BY 1, 2",
                        {id_cliente});
    }
};

TEST_F(upload, the_created_workbook_is_never_replaced_and_loads_once_filled)
{
    const QString path = program_path("TmpFiles/90001_" + day_id(today()) + ".xlsx");
    EXPECT_EQ(press_and_read("Crear Plantilla"),
              "El archivo: " + path + " se ha generado correctamente para el poblado correspondiente");
    EXPECT_EQ(workbook_fact(path, "sheet['B2'].value"), "ZETA S.A.");
    // These fill sheet rows 5 to 11. Row 5 gives a number that lost its leading zero, row 6 is
    // blank and is skipped but still counted, row 7 has a name of 61 letters and a date written
    // day first, and row 8 repeats the document of row 5. Rows 9 to 11 are to be refused, each for
    // more than one reason.
    edit_workbook(path, R"(for row in [
        [1, 9000002, ' Soto ', 'Paz', 'Luis', 'masculino', date(1985, 2, 1)], [],
        ['003', '000900003', 'Núñez', None, 'N' * 61, 'F', '7/8/1991'],
        [1, '09000002', 'Soto', None, 'Luis Juan', 'M'],
        [2, 0, 'A', 'B', 'C', 'M'],
        [1, 123456789, 'A', 'B', 'C', 'X'],
        [1, '1234A', None, 'B', None, 'M', '31/02/1990']]: sheet.append(row))");
    // The template exists by now and holds the rows just added. A second creation has to refuse,
    // or they would be lost.
    EXPECT_TRUE(press_and_read("Crear Plantilla").contains("ya existe"));

    EXPECT_EQ(load(path), "Archivo Procesado");

    QStringList reasons;
    // Keeps the sheet row, which is the first column, and the reason, which is the last. A row
    // with several faults is listed once for each.
    for (const QString& row : user.rows())
        reasons += row.section(u'|', 0, 0) + ' ' + row.section(u'|', -1);
    EXPECT_THAT(reasons,
                ElementsAre("9 Código de documento de identidad no registrado o permitido",
                            "9 Numero de documento de identidad no permitido",
                            "10 El número de documento tiene demasiados dígitos", "10 El sexo debe ser M o F",
                            "11 Numero de documento de identidad no permitido",
                            "11 Falta el apellido paterno", "11 Faltan los nombres",
                            "11 La fecha de nacimiento no es válida"));
    user.close();
    EXPECT_THAT(user.rows(), AllOf(SizeIs(3), Contains("DNI|09000002|Soto Paz, Luis Juan|1")));
    // The first element is ANA, who was there before. Row 8 changed the name of row 5's diner to
    // Luis Juan, but its blank second surname and missing birth date left Paz and 01/02/1985 in
    // place. In row 7 the name was cut from 61 letters to 60, and 7/8/1991 was read as 7 August.
    EXPECT_THAT(diners_of("90001"),
                ElementsAre(_, "001|09000002|Soto|Paz|Luis Juan|M|01/02/1985",
                            "003|000900003|Núñez||" + QString(60, u'N') + "|F|07/08/1991"));
    EXPECT_THAT(settings_of(sql_text(
                    "SELECT Id_Registro FROM com_comensales_cllientes WHERE NumDocumento = '09000002'")),
                ElementsAre("3|01/03/2024||80.00|2|0|1"));
}

TEST_F(upload, an_uploaded_diner_eats_at_the_register_with_the_subsidy)
{
    sql("INSERT INTO com_local_cliente VALUES ('LC001', '90001')");
    ASSERT_EQ(load(workbook_with("90001.xlsx", "[1, 9000002, 'Soto', 'Paz', 'Luis', 'M']")),
              "Archivo Procesado");

    log_in("US001", "LC001");
    // Stays empty if the item could not be added or the sale was not registered, and the checks
    // below then fail.
    QString id_venta;
    user.start([&] {
        venta_en_curso venta(demo::open_register);
        venta.comensal = comensal_en_caja::por_documento("001", "09000002");
        if (venta.agregar(itmvta("00003"), 1, [](auto) { return QStringList(); }))
            id_venta = venta.registrar().value_or("");
        EXPECT_TRUE(demo::collect(id_venta));
    });
    EXPECT_EQ(user.message(), "");
    EXPECT_EQ(sql_text("SELECT NumDoc, Total, Subsidio FROM com_venta_det WHERE Id_Venta = ?", {id_venta}),
              "09000002|10.00|1");
}

TEST_F(upload, a_known_diner_moves_to_the_files_client_whole_or_not_at_all)
{
    sql("INSERT INTO com_clientes (Id_Cliente) VALUES ('90002')");
    // The document is ANA's, who belongs to 90001, while the file is named after 90002: that is
    // what moves her. The extension in capitals must be accepted as well.
    const QString path = workbook_with("90002.XLSX", "[1, 9000001, 'Zapata', None, 'Ana Luz', 'F']");
    const QString history = "SELECT Fec_Alta, Fec_Baja, Estado FROM com_hist_alta_baja_comensal "
                            "WHERE Id_Comensal = 'ANA' ORDER BY 1";
    {
        // The setting's insert fails, and the move to the new client and the new registration must
        // be undone with it.
        const failing_writes broken("com_comensal_set_serv", "INSERT");
        load(path);
        EXPECT_TRUE(user.current_row().endsWith("|fallo simulado"));
        user.close();
        EXPECT_THAT(diners_of("90002"), IsEmpty());
        EXPECT_THAT(sql_rows(history), ElementsAre("01/01/2024||1"));
    }

    EXPECT_EQ(load(path), "Archivo Procesado");

    EXPECT_THAT(user.rows(), IsEmpty());
    // The blank cells leave RÍOS and the birth date as they were; the surname and the names come
    // from the file.
    EXPECT_THAT(diners_of("90002"), ElementsAre("001|09000001|Zapata|RÍOS|Ana Luz|F|06/05/1990"));
    // The upload's date, 01/03/2024, opens a new registration and closes the old one on the day
    // before. The lunch setting below is closed in the same way.
    EXPECT_THAT(sql_rows(history), ElementsAre("01/01/2024|29/02/2024|0", "01/03/2024||1"));
    EXPECT_THAT(settings_of("ANA"),
                ElementsAre("2|01/01/2024|29/02/2024|50.00|1|1|0", "3|01/03/2024||80.00|2|0|1"));
}

TEST_F(upload, a_name_that_the_database_cannot_store_is_refused_on_its_row_and_the_others_are_stored)
{
    const QString path = workbook_with("90001.xlsx", "[1, 9000007, 'Soto', 'Paz', 'Luis', 'M'], "
                                                     "[1, 9000008, 'Петров', 'Paz', 'Иван', 'M'], "
                                                     "[1, 9000009, 'Rojas', 'Díaz', 'Ana', 'F']");
    EXPECT_EQ(load(path), "Archivo Procesado");
    // The reason quotes the first character that cannot be stored, the П of the surname. The row
    // is listed with its original text, and the rows before and after it are stored.
    EXPECT_THAT(user.rows(), ElementsAre("6|1|9000008|Петров|Paz|Иван|M||"
                                         "El texto contiene un carácter que no se puede grabar: П"));
    user.close();
    EXPECT_THAT(diners_of("90001"),
                AllOf(Contains("001|09000007|Soto|Paz|Luis|M|"), Contains("001|09000009|Rojas|Díaz|Ana|F|"),
                      Not(Contains(Says("09000008")))));
}

// The server's own words would mean nothing to the user.
TEST_F(upload, a_row_that_the_server_fails_to_store_is_listed_in_spanish_and_the_others_are_stored)
{
    // The trigger lengthens the name to 999 letters for the surname ROTO alone, so the row passes
    // the upload's own checks and fails only in the server.
    sql("CREATE TRIGGER roto BEFORE INSERT ON com_comensales_cllientes FOR EACH ROW "
        "SET NEW.Nombres = IF(NEW.ApePat = 'ROTO', REPEAT('N', 999), NEW.Nombres)");
    const QString path = workbook_with("90001.xlsx", "[1, 9000007, 'ROTO', 'Paz', 'Luis', 'M'], "
                                                     "[1, 9000009, 'Rojas', 'Díaz', 'Ana', 'F']");
    EXPECT_EQ(load(path), "Archivo Procesado");
    EXPECT_THAT(user.rows(), ElementsAre("5|1|9000007|ROTO|Paz|Luis|M||"
                                         "No se registró: la base de datos no pudo grabar la fila"));
    user.close();
    EXPECT_THAT(diners_of("90001"),
                AllOf(Contains("001|09000009|Rojas|Díaz|Ana|F|"), Not(Contains(Says("ROTO")))));
}

TEST_F(upload, nothing_is_written_until_the_file_its_client_a_service_and_the_date_are_there)
{
    const QStringList before = diners_of("90001");
    user.press("Subir Plantilla");
    EXPECT_EQ(press_and_read("Procesar"), "Seleccione archivo");
    choose(workbook_with("Copia de 90001.xlsx", "[1, 9000001, 'A', 'B', 'C', 'F']"));
    user.select_row("CENA");
    // A service that is ticked but not confirmed with the update button does not count yet, hence
    // the message on the next press.
    user.tick("Activar");
    EXPECT_EQ(press_and_read("Procesar"), "Debe de seleccionar la menos un servicio");
    give_dinner();
    user.type("Fecha de Alta", "");
    EXPECT_EQ(press_and_read("Procesar"), "Debe de ingresar la: Fecha de Alta");
    user.type("Fecha de Alta", "01032024");
    // The client's code is taken from the first word of the file's name, so "Copia de 90001"
    // yields "Copia". This is checked only once a service and a date are there.
    EXPECT_TRUE(press_and_read("Procesar").contains("\"Copia\" no lo es"));
    choose(workbook_with("90001.xlsx", ""));
    EXPECT_EQ(press_and_read("Procesar"), "El archivo o contiene datos a procesar");
    EXPECT_EQ(diners_of("90001"), before);
}

// Another station takes the counters of registrations and of diners in the opposite order to a new diner's
// row.
TEST_F(upload, a_row_that_meets_another_station_is_told_in_spanish_or_stored_once_it_goes_through)
{
    const QString path = workbook_with("90001.xlsx", "[1, 9000002, 'Soto', 'Paz', 'Luis', 'M']");
    // The tables that a stored row touches, including the one with the counters. Their contents
    // are compared as a whole to show that an interrupted load leaves nothing behind.
    const QStringList tables{"com_comensales_cllientes", "com_hist_alta_baja_comensal",
                             "com_comensal_set_serv", "prg_tablas"};
    sql("CREATE TABLE lastre (n INT) ENGINE = InnoDB");
    odbc::connection station = open_connection();
    const auto take_counter = [&](const char* id_tabla) {
        // FOR UPDATE keeps the counter's row locked until the station's transaction ends, so the
        // upload has to wait for it.
        station.run("SELECT Valor_Indice FROM prg_tablas WHERE Id_Tabla = ? FOR UPDATE", {id_tabla});
    };

    // The station holds the registrations' counter for longer than the row may wait, which is cut to a second
    // once the row has stored its diner.
    sql("CREATE TRIGGER espera_corta BEFORE INSERT ON com_comensales_cllientes FOR EACH ROW "
        "SET SESSION innodb_lock_wait_timeout = 1");
    station.run("START TRANSACTION");
    // COM06 is the registrations' counter. The upload reaches it after storing the diner, so there
    // is already something to undo when the wait runs out.
    take_counter("COM06");
    const QString before = contents_of(tables);
    EXPECT_EQ(load(path), "La operación no se realizó porque otra estación usaba los mismos datos al mismo "
                          "tiempo. No se grabó nada; vuelva a intentarlo.");
    EXPECT_TRUE(user.current_row().endsWith("|Soto|Paz|Luis|M||No se registró: la carga se interrumpió"))
        << user.current_row();
    // The rows not stored, then the upload, which stays open since the load stopped.
    user.close();
    user.close();
    EXPECT_EQ(contents_of(tables), before);
    sql("DROP TRIGGER espera_corta");

    // Still holding it, the station now wants the diners' counter, which the row holds by then. Having
    // written more, the station is not the one that the server undoes: the row is, and it is tried again.
    station.run("INSERT INTO lastre SELECT seq FROM seq_1_to_200");
    bool crossed = false;
    // Waits until the upload is seen waiting for the station, and only then asks for COM03. Asking
    // earlier could take both counters before the upload held either, and no deadlock would arise.
    // The final ROLLBACK also runs after an error, so the upload is not left waiting for the
    // counters.
    std::jthread crossing([&] {
        await_lock_waits(1);
        try {
            take_counter("COM03");
            crossed = true;
        } catch (const odbc::error& error) {
            ADD_FAILURE() << error.what();
        }
        station.run("ROLLBACK");
    });
    EXPECT_EQ(load(path), "Archivo Procesado");
    // The thread writes crossed, a plain bool, so it has to end before the value is read.
    crossing.join();
    EXPECT_TRUE(crossed);
    EXPECT_THAT(diners_of("90001"), Contains("001|09000002|Soto|Paz|Luis|M|"));
    const QString id =
        sql_text("SELECT Id_Registro FROM com_comensales_cllientes WHERE NumDocumento = '09000002'");
    EXPECT_THAT(settings_of(id), ElementsAre("3|01/03/2024||80.00|2|0|1"));
    // One registration and one setting: the attempt that the server undid left no second copy.
    EXPECT_EQ(sql_text("SELECT COUNT(*), MIN(Fec_Alta), MIN(Estado) FROM com_hist_alta_baja_comensal "
                       "WHERE Id_Comensal = ?",
                       {id}),
              "1|01/03/2024|1");
}

} // namespace
} // namespace morvel
