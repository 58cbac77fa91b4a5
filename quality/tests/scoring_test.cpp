/*
 * Checks how a quality evaluation is scored while open, frozen once closed, and kept from taking
 * later answers. The fixture stores answers through calidad and reads the figures back from the
 * list and the report as one string, so a test compares a single text. Some tests call the answer
 * procedures on connections of their own, and others run calls side by side to check locking. They
 * edit the sheet and the same two evaluations freely, so each counts on starting from the demo
 * data.
 */
#include "quality/data/calidad.h"
#include "testing/books.h"
#include "testing/database_test.h"
#include "tools/installer/installation.h"
#include "tools/installer/sql_script.h"

#include <QCoreApplication>
#include <QProcess>
#include <QScopeGuard>

#include <thread>

namespace morvel {
namespace {

/// The demo sheet gives 20 points and has its limits at 50 and 75. This evaluation has five of its eight
/// answers; the other one is closed, with all of them.
const QString unfinished = "LC0000000000002", closed = "LC0000000000001";

class scoring : public database_test {
protected:
    static bool answer(int criterion, const QString& points, const QString& text = {})
    {
        return calidad::registrar_respuesta({.Id_Evaluacion = unfinished,
                                             .Id_Criterio = zero_padded(criterion, 5),
                                             .Valor_Obtenido = points,
                                             .Valor_Texto = text})
            .has_value();
    }

    // Gives the three missing answers without adding points, so the demo evaluation stays at 14 of
    // 20. A failed ASSERT returns from this helper only, and the calling test goes on.
    static void complete() { ASSERT_TRUE(answer(6, "", "X") && answer(7, "0") && answer(8, "0")); }

    // The column order is that of the expected strings, as in 62.50|14|20|70.00|REGULAR: share
    // registered, points, maximum, share obtained and band.
    static QString figures(const record& row)
    {
        QStringList cells;
        for (const char* column :
             {"Prc_Registro", "Ptos_Obtenidos", "Pto_Maximos", "Prc_Obtenido", "Clasificacion_Resultado"})
            cells += row.text(column);
        return cells.join(u'|');
    }

    // Finds the row's id and then loads the whole record by it, so that a test can alter one field
    // and send the others back as they were.
    static cld_evaluacion_det stored_answer(const QString& evaluation, const QString& criterion)
    {
        return sistema::registro_a_objeto<cld_evaluacion_det>(
            calidad::respuesta(evaluation, criterion).first().text("Id_Registro"));
    }

    /// Calls an answer's procedure as a generated one is called, on that connection.
    static void store(odbc::connection& connection, const QString& procedure, const cld_evaluacion_det& row)
    {
        // The values are bound by position, so their order must be that of the procedure's
        // parameters.
        connection.run(QString("CALL %1(?, ?, ?, ?, ?, ?, ?, ?)").arg(procedure),
                       {row.Id_Registro, row.Id_Evaluacion, row.Id_Criterio, row.Valor_Obtenido,
                        row.Valor_Texto, row.Id_User_Regisra, row.Fec_Registro, row.Hor_Registro});
    }

    /// What the list says, which the report must say too.
    static QString score()
    {
        const QString listed = figures(calidad::listado_evaluaciones().find("Id_Evaluacion", unfinished));
        EXPECT_EQ(figures(calidad::informe_evaluacion(unfinished).first()), listed);
        return listed;
    }
};

// Walks the total across both limits. 10 of 20 is exactly 50 % and stays NO ACEPTABLE, while 11
// gives 55 % and REGULAR; 15 is exactly 75 % and stays REGULAR, while 16 gives 80 % and ACEPTABLE.
TEST_F(scoring, a_score_on_a_limit_belongs_to_the_lower_band)
{
    complete();
    // Each digit answers one of the criteria 1 to 5, 7 and 8, and the digits add up to the points:
    // 2+4+4+4+1 is 15. Criterion 6 is answered in text, so it has no digit.
    const std::pair<QString, const char*> cases[] = {
        {"0000000", "100.00|0|20|0.00|NO ACEPTABLE"},   {"1440000", "100.00|9|20|45.00|NO ACEPTABLE"},
        {"2440000", "100.00|10|20|50.00|NO ACEPTABLE"}, {"2441000", "100.00|11|20|55.00|REGULAR"},
        {"2444100", "100.00|15|20|75.00|REGULAR"},      {"2444200", "100.00|16|20|80.00|ACEPTABLE"},
        {"2444222", "100.00|20|20|100.00|ACEPTABLE"},
    };
    for (const auto& [points, expected] : cases) {
        // The position runs apart from the criterion number, because 6 is skipped: the digit at
        // position 5 goes to criterion 7.
        for (int at = 0; const int criterion : {1, 2, 3, 4, 5, 7, 8})
            ASSERT_TRUE(answer(criterion, points[at++]));
        EXPECT_EQ(score(), expected);
    }

    // Between two whole limits: 12 of 18.
    sql("UPDATE cld_fichas_criterios SET Estado = 0 WHERE Id_Criterio = '00008'");
    // The last case left the answers 2444222. Without criterion 8, and with 1 and 2 set to zero
    // below, 4+4+2+2 is 12 out of 18. That is 66.67 %, so the higher band must begin right above
    // 66 and not at 67.
    sql("UPDATE cld_fichas_cabecera SET Porc_Regular = 66");
    ASSERT_TRUE(answer(1, "0") && answer(2, "0"));
    EXPECT_EQ(score(), "100.00|12|18|66.67|ACEPTABLE");
}

TEST_F(scoring, an_open_evaluation_follows_the_edits_of_its_sheet)
{
    // The edits pile up, so their order matters. Dropping section 00003 takes out two unanswered
    // criteria worth 4 points: 5 answers of 6, and 14 of 16 points. Criterion 2 then falls from 4
    // points to 1, which gives 11 of 13. Criterion 1 stops counting and takes 2 points from both
    // sides, which gives 9 of 11, and 4 of 6 answers shown as 66.66, cut and not rounded. With no
    // criterion left the maximum is zero, and so are the percentages.
    const std::pair<const char*, const char*> edits[] = {
        {"cld_fichas_secciones SET Estado = 1", "62.50|14|20|70.00|REGULAR"},
        {"cld_fichas_secciones SET Estado = 0 WHERE Id_Seccion = '00003'", "83.33|14|16|87.50|ACEPTABLE"},
        {"cld_fichas_criterios SET Valor_Cumple = 1 WHERE Id_Criterio = '00002'",
         "83.33|11|13|84.62|ACEPTABLE"},
        {"cld_fichas_criterios SET Tipo_Opcion = 'R', Evalua = 0 WHERE Id_Criterio = '00001'",
         "66.66|9|11|81.82|ACEPTABLE"},
        {"cld_fichas_criterios SET Estado = 0", "0.00|0|0|0.00|NO ACEPTABLE"},
    };
    for (const auto& [edit, expected] : edits) {
        sql(QString("UPDATE ") + edit);
        EXPECT_EQ(score(), expected) << edit;
    }
    EXPECT_TRUE(calidad::detalle_criterios_evaluacion("00001", unfinished).empty());
}

TEST_F(scoring, closing_needs_every_answer_and_freezes_the_result)
{
    EXPECT_FALSE(calidad::cerrar_evaluacion(unfinished));
    EXPECT_EQ(message(), "No es posible cerrar la evaluación sin terminar el registro");
    complete();
    // Of three closings one succeeds, and the other two find the evaluation already closed and
    // leave one message each.
    EXPECT_EQ(race(3, [](int) { return calidad::cerrar_evaluacion(unfinished); }), 1);
    EXPECT_EQ(messages(), QStringList(2, QString("Esta evalación no se puede cerrar")));
    EXPECT_FALSE(answer(7, "2"));
    EXPECT_EQ(message(), "La evaluación ya está cerrada y no admite respuestas");

    // Each edit would alter an open evaluation: limits of 90 and 95 put 70 % in the lowest band,
    // criterion 2 leaves with its points, and criterion 00099 adds 9 to the maximum. The closed
    // one must keep its figures and its eight rows.
    sql("UPDATE cld_fichas_cabecera SET Porc_NoAceptable = 90, Porc_Regular = 95");
    sql("UPDATE cld_fichas_criterios SET Estado = 0 WHERE Id_Criterio = '00002'");
    ASSERT_TRUE(calidad::criterio_insertar({.Id_Criterio = "00099",
                                            .Id_Seccion = "00001",
                                            .Tipo_Opcion = "O",
                                            .Valor_Cumple = 9,
                                            .Evalua = 1,
                                            .Estado = 1}));
    EXPECT_EQ(score(), "100.00|14|20|70.00|REGULAR");
    EXPECT_EQ(calidad::informe_evaluacion(unfinished).size(), 8);
}

TEST_F(scoring, a_closed_evaluation_takes_no_answer_whatever_stores_it)
{
    auto changed = stored_answer(closed, "00001"), moved = stored_answer(closed, "00002");
    // The new value has to differ from the stored one, or an update that went through would leave
    // the tables equal and go unnoticed.
    changed.Valor_Obtenido = changed.Valor_Obtenido == "0" ? "2" : "0";
    // The row belongs to the closed evaluation and names the open one as its new owner. A check of
    // the new Id_Evaluacion alone would let the answer leave the closed evaluation.
    moved.Id_Evaluacion = unfinished;
    moved.Id_Criterio = "00007";
    const cld_evaluacion_det added{.Id_Registro = "LC0009999999999",
                                   .Id_Evaluacion = closed,
                                   .Id_Criterio = "00099",
                                   .Valor_Obtenido = "9"};
    const QString refusal = "La evaluación ya está cerrada y no admite respuestas";
    const QStringList tables{"cld_evaluacion_cab", "cld_evaluacion_det"};
    const QString before = contents_of(tables);

    EXPECT_FALSE(calidad::evaluadet_modificar(changed));
    EXPECT_FALSE(calidad::evaluadet_modificar(moved));
    EXPECT_FALSE(calidad::evaluadet_insertar(added));
    EXPECT_FALSE(calidad::registrar_respuesta(
        {.Id_Evaluacion = closed, .Id_Criterio = "00003", .Valor_Obtenido = "0"}));
    EXPECT_EQ(messages(), QStringList(4, refusal));
    // The procedures themselves, in a transaction of their own.
    for (const auto& [procedure, row] : {std::pair{"cldevaluaciondet_modificar", changed},
                                         {"cldevaluaciondet_modificar", moved},
                                         {"cldevaluaciondet_insertar", added}}) {
        odbc::connection connection = open_connection();
        connection.run("START TRANSACTION");
        try {
            store(connection, procedure, row);
            connection.run("COMMIT");
            ADD_FAILURE() << procedure << " stored " << row.Id_Registro.toStdString();
        } catch (const odbc::error& refused) {
            EXPECT_EQ(refused.text(), refusal) << procedure;
        }
    }
    EXPECT_EQ(contents_of(tables), before);
}

// Each procedure is tried first on a connection that opened no transaction, where it must throw
// and change nothing, and then after either way of opening one.
TEST_F(scoring, the_answer_procedures_store_only_in_a_transaction)
{
    auto changed = stored_answer(unfinished, "00001");
    changed.Valor_Obtenido = changed.Valor_Obtenido == "0" ? "2" : "0";
    const cld_evaluacion_det added{.Id_Registro = "LC0009999999999",
                                   .Id_Evaluacion = unfinished,
                                   .Id_Criterio = "00006",
                                   .Valor_Obtenido = "",
                                   .Valor_Texto = "SIN OBSERVACIONES",
                                   .Id_User_Regisra = "US000",
                                   .Fec_Registro = today(),
                                   .Hor_Registro = 600};
    const QStringList tables{"cld_evaluacion_cab", "cld_evaluacion_det"};
    const QString before = contents_of(tables);

    for (const auto& [procedure, row] :
         {std::pair{"cldevaluaciondet_modificar", changed}, {"cldevaluaciondet_insertar", added}}) {
        odbc::connection bare = open_connection();
        try {
            store(bare, procedure, row);
            ADD_FAILURE() << procedure << " stored " << row.Id_Registro.toStdString() << " by itself";
        } catch (const odbc::error& refused) {
            EXPECT_EQ(refused.text(), "No es posible grabar la respuesta fuera de una transacción")
                << procedure;
        }
        EXPECT_EQ(contents_of(tables), before) << procedure;

        // An explicit start and autocommit switched off must both count as a transaction.
        for (const char* opening : {"START TRANSACTION", "SET autocommit = 0"}) {
            odbc::connection connection = open_connection();
            connection.run(opening);
            EXPECT_NO_THROW(store(connection, procedure, row)) << procedure << " after " << opening;
            const result_set stored =
                connection.run("SELECT * FROM cld_evaluacion_det WHERE Id_Registro = ?", {row.Id_Registro})
                    .rows;
            EXPECT_EQ(stored.first().text("Valor_Obtenido"), row.Valor_Obtenido) << opening;
            EXPECT_EQ(stored.first().text("Valor_Texto"), row.Valor_Texto) << opening;
            // Undoing the change lets the next opening store the same row again, and keeps the
            // tables equal for the comparison at the end.
            connection.run("ROLLBACK");
        }
    }
    EXPECT_EQ(contents_of(tables), before);
}

TEST_F(scoring, the_generator_leaves_the_answer_procedures_that_refuse_a_closed_evaluation)
{
    // Should the generator replace them, the next tests on this database find them as the file writes them.
    const auto put_back = qScopeGuard([] {
        // The guard is set before the generator runs, so it also acts when the test is left early.
        // It runs again only the statements for routines whose names begin with cldevaluaciondet_.
        odbc::connection connection = open_connection();
        for (const sql_statement& statement : embedded_sql("schema"))
            if (statement.routine_name().startsWith("cldevaluaciondet_"))
                statement.run(connection);
    });
    auto changed = stored_answer(closed, "00001");
    changed.Valor_Obtenido = changed.Valor_Obtenido == "0" ? "2" : "0";
    const cld_evaluacion_det added{.Id_Registro = "LC0009999999999",
                                   .Id_Evaluacion = closed,
                                   .Id_Criterio = "00099",
                                   .Valor_Obtenido = "9"};
    const QString before = contents_of({"cld_evaluacion_cab", "cld_evaluacion_det"});
    const QTemporaryDir entities;

    for (const QStringList& options :
         {QStringList{"--table", "cld_evaluacion_det"}, QStringList{"--output", entities.path()}}) {
        SCOPED_TRACE(options.join(u' ').toStdString());
        QProcess generator;
        generator.setProcessChannelMode(QProcess::MergedChannels);
        generator.start(QCoreApplication::applicationDirPath() + "/generar_entidades",
                        QStringList{"--folder", program_folder()} + options);
        // The generator gets one line of input and then the end of it, so a further read cannot
        // leave it waiting while this test waits for it.
        generator.write("n\n");
        generator.closeWriteChannel();
        generator.waitForFinished(-1);
        const QString printed = QString::fromUtf8(generator.readAll());
        EXPECT_EQ(std::pair(generator.exitStatus(), generator.exitCode()), std::pair(QProcess::NormalExit, 0))
            << printed.toStdString();
        for (const char* kind : {"Insertar", "Modificar"})
            EXPECT_TRUE(printed.contains(QString("Se dejo el procedimiento de %1, escrito en "
                                                 "quality/sql/evaluations.sql\n")
                                             .arg(kind)))
                << printed.toStdString();
        EXPECT_FALSE(printed.contains("Se remplazo el procedimiento de Insertar") ||
                     printed.contains("Se remplazo el procedimiento de Modificar"));

        // The printed lines are only the generator's word; these calls show that the procedures in
        // the database still refuse.
        EXPECT_FALSE(calidad::evaluadet_modificar(changed));
        EXPECT_FALSE(calidad::evaluadet_insertar(added));
        EXPECT_EQ(messages(), QStringList(2, "La evaluación ya está cerrada y no admite respuestas"));
        EXPECT_EQ(contents_of({"cld_evaluacion_cab", "cld_evaluacion_det"}), before);
    }
}

TEST_F(scoring, a_closing_waits_for_an_answer_being_stored_and_counts_it)
{
    complete();
    const QString open = score();
    // The thread must outlive the block below. Should an assertion there return early, the
    // transaction ends first and frees its lock, and only then does the destructor join the
    // thread; the other way round, the join would wait for a lock still held here.
    std::jthread closing;
    {
        transaction answering;
        auto seven = sistema::registro_a_objeto<cld_evaluacion_det>(
            calidad::respuesta(unfinished, "00007").first().text("Id_Registro"));
        seven.Valor_Obtenido = "2";
        ASSERT_TRUE(calidad::evaluadet_modificar(seven));
        closing = std::jthread([] { EXPECT_TRUE(calidad::cerrar_evaluacion(unfinished)); });
        // The closing waits for the header that the answer holds, instead of scoring without the answer.
        await_lock_waits(1);
        // The commit comes only once the closing is waiting, so the two really overlap.
        ASSERT_TRUE(answering.commit());
    }
    closing.join();
    EXPECT_EQ(sistema::registro_a_objeto<cld_evaluacion_cab>(unfinished).Estado, 4);
    EXPECT_EQ(open, "100.00|14|20|70.00|REGULAR");
    EXPECT_EQ(score(), "100.00|16|20|80.00|ACEPTABLE");
    EXPECT_EQ(
        sql_text("SELECT SUM(Valor_Obtenido) FROM cld_evaluacion_det WHERE Id_Evaluacion = ?", {unfinished}),
        "16");
}

TEST_F(scoring, a_closed_evaluation_prints_the_maximum_of_a_large_sheet)
{
    // 2 of 173 points is 1.16 %, which gives back a maximum of 172.
    sql("INSERT INTO cld_fichas_criterios (Id_Criterio, Id_Seccion, Tipo_Opcion, Valor_Cumple, "
        "Valor_NoCumple, "
        "Descripcion, Evalua, Estado) SELECT CONCAT('001', LPAD(seq, 2, '0')), '00001', 'O', 9, 0, 'OTRO', "
        "1, 1 "
        "FROM seq_1_to_17");
    complete();
    for (const int criterion : {1, 2, 3, 4, 5, 7, 8})
        ASSERT_TRUE(answer(criterion, criterion == 1 ? "2" : "0"));
    // These numbers become the ids inserted above, 00101 to 00117, once they are padded to five
    // digits.
    for (int criterion = 101; criterion <= 117; ++criterion)
        ASSERT_TRUE(answer(criterion, "0"));
    EXPECT_EQ(score(), "100.00|2|173|1.16|NO ACEPTABLE");
    ASSERT_TRUE(calidad::cerrar_evaluacion(unfinished));
    EXPECT_EQ(score(), "100.00|2|173|1.16|NO ACEPTABLE");
}

// All four calls must succeed and still leave one row, so the later ones have to find the first
// one's answer instead of adding their own. Which text remains is not checked, as the order of the
// stations is not fixed.
TEST_F(scoring, stations_answering_one_criterion_leave_one_answer)
{
    EXPECT_EQ(race(4, [](int station) { return answer(6, "", QString::number(station)); }), 4);
    const result_set stored = calidad::respuesta(unfinished, "00006");
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(calidad::detalle_criterios_evaluacion("00001", unfinished)
                  .find("Id_Item", "00006")
                  .text("Id_Registro"),
              stored[0].text("Id_Registro"));
    EXPECT_EQ(calidad::detalle_criterios_evaluacion("00001", "").find("Id_Item", "00006").text("Id_Registro"),
              no_id);
}

} // namespace
} // namespace morvel
