/*
 * Tests the layer through which the program talks to the database: parameters and results,
 * transactions, retries, messages and the reading of document texts. Most tests use the calls that
 * screens use, then look at the rows and at the messages told. A call that fails gives a false
 * result and leaves one message; inside a transaction it also stops the calls after it and makes
 * commit() fail. Several tests compare the contents of tables before and after, to show that a
 * failure left nothing behind.
 */
#include "testing/books.h"
#include "testing/database_test.h"
#include "testing/text_matchers.h"

#include <QCoreApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>

namespace morvel {
namespace {

class gateway : public database_test, protected aa_clase_base_datos_aa {};

TEST_F(gateway, values_come_back_unchanged)
{
    // The quote, the semicolon and the dashes would change the statement if the text were pasted
    // into it; as a parameter they are only characters. The number has 18 digits, more than a
    // double holds exactly.
    const record row = ejecuta_sql("SELECT ? AS t, CAST(? AS DECIMAL(18,6)) AS n, CAST(? AS DATE) AS d",
                                   "O'BRIEN; --Ñ€", 123456789012.345678_d, QDate(2026, 3, 5))
                           .first();
    EXPECT_EQ(row.text("T"), "O'BRIEN; --Ñ€");
    EXPECT_EQ(row.text("n"), "123456789012.345678");
    EXPECT_EQ(row.date("d"), QDate(2026, 3, 5));
    // Without regard to case, the first column of a name is the one read.
    EXPECT_EQ(ejecuta_sql("SELECT 1 AS Dup, 2 AS dup").first().text("dup"), "1");
}

TEST_F(gateway, every_windows_1252_character_is_stored_and_read_back_as_it_is)
{
    QByteArray bytes;
    for (int code = 0; code < 256; ++code)
        bytes += char(code);
    const QString every = from_windows_1252(bytes);
    sql("CREATE TABLE textos (n INT, t VARCHAR(300))");
    // The second text is "Jose" followed by a separate accent. The last line of the test expects
    // the single letter "é", so the two are joined on the way.
    ASSERT_TRUE(rows_written("INSERT INTO textos VALUES (1, ?), (2, ?)", whole_text{every}, "Jose\u0301"));

    const result_set stored = ejecuta_sql("SELECT t, HEX(t) AS h FROM textos ORDER BY n");
    ASSERT_EQ(stored.size(), 2);
    // HEX gives back the very bytes of the code page, so each character is stored as one byte.
    EXPECT_EQ(stored[0].text("h"), bytes.toHex().toUpper());
    EXPECT_TRUE(stored[0]["t"].sql_text() == every);
    EXPECT_EQ(stored[1].text("t"), "José");
}

TEST_F(gateway, a_text_that_the_database_cannot_store_is_refused_before_it_is_sent)
{
    const QString refused = "El texto contiene un carácter que no se puede grabar: ";
    const QString before = contents_of_every_table();
    // The message names the first character that cannot be stored. Half of a surrogate pair and a
    // zero-width space have nothing to show, so they are named by their code.
    const std::pair<QString, QString> cases[] = {
        {"Иван李", "И"},
        {"ÑANDÚ 😀", "😀"},
        {QString("a") + QChar(0xD83D) + QString("b"), "U+D83D"},
        {"a\u200Bb", "U+200B"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_FALSE(insert("rhsareas_insertar", rhs_areas{.Id_Area = "900", .Desc_Larga = text}));
        EXPECT_EQ(message(), refused + shown) << text;
    }

    // In a transaction what went before is undone, and the calls after it neither run nor tell again.
    {
        transaction tx;
        EXPECT_TRUE(insert("rhsareas_insertar", rhs_areas{.Id_Area = "901", .Desc_Larga = "CAFÉ €"}));
        // The lines of a document are checked in the same way as the fields of an object.
        document_text lines;
        lines.add({"DS", "Café ☕ con leche"});
        EXPECT_FALSE(ejecuta_sql("CALL doc_leer(?, '', 'DS|t', @c)", lines));
        // This row would be accepted by itself. It is refused because the transaction has already
        // failed, and the single message checked below is still the one about "☕".
        EXPECT_FALSE(insert("rhsareas_insertar", rhs_areas{.Id_Area = "902"}));
        EXPECT_FALSE(tx.commit());
    }
    EXPECT_EQ(message(), refused + "☕");
    EXPECT_EQ(contents_of_every_table(), before);

    // A search is refused as well: sent, it could only match the "?" that older rows hold in place of such
    // letters.
    sql("UPDATE rhs_areas SET Desc_Larga = REPEAT('?', 5) WHERE Id_Area = '002'");
    EXPECT_FALSE(ejecuta_sql("SELECT Id_Area FROM rhs_areas WHERE Desc_Larga LIKE ?", "%Иван%"));
    EXPECT_EQ(message(), refused + "И");
}

/// The canonical form of a document, which is what its signature digests.
QByteArray canonical(const QString& xml)
{
    QProcess xmllint;
    xmllint.start("xmllint", {"--nonet", "--c14n", "-"});
    xmllint.write(xml.toUtf8());
    // xmllint reads its standard input to the end, so without this it would go on waiting for
    // more.
    xmllint.closeWriteChannel();
    xmllint.waitForFinished();
    // Errors of parsing go to the error output, so a document that is not well formed fails here.
    EXPECT_EQ(xmllint.readAllStandardError(), "") << xml;
    return xmllint.readAllStandardOutput();
}

TEST_F(gateway, an_outside_answer_is_given_in_letters_the_database_has_and_its_xml_keeps_its_meaning)
{
    // An emoji takes two units of UTF-16 but gives one "?". An accent is joined to its letter
    // first: "é" exists in the database and stays, while "u" with both accents becomes one letter
    // that does not, and so one "?".
    const std::pair<QString, QString> texts[] = {
        {"Aceptado ✓ por 李 😀: Ñ€ «ok»", "Aceptado ? por ? ?: Ñ€ «ok»"},
        {"Jose\u0301 u\u0308\u0301 a\u200Bb", "José ? a?b"},
        {"", ""},
    };
    for (const auto& [text, stored] : texts)
        EXPECT_EQ(mysql::with_stand_ins(text), stored) << text;

    const std::pair<QString, QString> documents[] = {
        // A reference stands for the character in a text and in an attribute's value, in either quotes: one
        // for an emoji, and one for an accent that follows its letter, which canonical XML keeps apart.
        {"<a b=\"x>李\" c='✓\"'>李 😀 e\u0301 Ñ€ &amp; &#13;<d/>✓</a>",
         R"(<a b="x>&#x674E;" c='&#x2713;"'>&#x674E; &#x1F600; e&#x301; Ñ€ &amp; &#13;<d/>&#x2713;</a>)"},
        // A CDATA section is closed around it, without an empty section before or after; one that was empty
        // stays.
        {"<a><![CDATA[李 & <b>✓]]><![CDATA[x李李y]]><![CDATA[]]></a>",
         "<a>&#x674E;<![CDATA[ & <b>]]>&#x2713;<![CDATA[x]]>&#x674E;&#x674E;<![CDATA[y]]><![CDATA[]]></a>"},
    };
    for (const auto& [xml, stored] : documents) {
        EXPECT_EQ(mysql::with_references(xml), stored) << xml;
        // The canonical form resolves references and CDATA sections, so the two documents must
        // come out equal although their texts differ.
        EXPECT_EQ(canonical(stored), canonical(xml)) << xml;
    }

    // Where no reference may stand, a mark that keeps the document well formed, and ends nothing early.
    const std::pair<QString, QString> markup[] = {
        {R"(<?xml version="1.0" encoding="UTF-8"?><?李 ✓>?><李 a✓="李"/>)",
         R"(<?xml version="1.0" encoding="UTF-8"?><?_ _>?><_ a_="&#x674E;"/>)"},
        {"<a><!-- 李 <b>✓ --></a>", "<a><!-- _ <b>_ --></a>"},
        {R"(<!DOCTYPE a [<!ENTITY e "李">]><a>李</a>)", R"(<!DOCTYPE a [<!ENTITY e "_">]><a>&#x674E;</a>)"},
    };
    // Names and comments change here, so the canonical form cannot equal that of the original; it
    // only has to exist. The mark is "_" because a "?" would be wrong before ">": in the first
    // case it would read "?>" and close the instruction too soon.
    for (const auto& [xml, stored] : markup) {
        EXPECT_EQ(mysql::with_references(xml), stored) << xml;
        EXPECT_NE(canonical(stored), "") << stored;
    }

    // Every letter that the database has is left as it is, and it takes whatever comes out.
    QByteArray bytes;
    for (int code = 0; code < 256; ++code)
        bytes += char(code);
    // "<" is left out because it would open a tag in the middle of these characters.
    const QString every = from_windows_1252(bytes).remove(u'<');
    EXPECT_EQ(mysql::with_stand_ins(every), every);
    EXPECT_EQ(mysql::with_references(every), every);
    arguments given;
    using cases = std::span<const std::pair<QString, QString>>;
    // The three arrays differ in length, so they are viewed as spans to go through one loop. Each
    // text passes through both functions, even those that are not XML, and the results must all be
    // storable.
    for (const cases each : {cases(texts), cases(documents), cases(markup)})
        for (const auto& [text, stored] : each)
            given += {whole_text{mysql::with_stand_ins(text)}, whole_text{mysql::with_references(text)}};
    EXPECT_TRUE(mysql::storable(given));
}

TEST_F(gateway, rows_come_back_the_same_in_blocks_as_cell_by_cell)
{
    // Short columns are read a block of rows at a time, unless a long one is read with them: 600 rows cross
    // several blocks, with each column at its widest in the last.
    const QString widest =
        "WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
        "SELECT i, IF(i % 7 = 0, NULL, CAST(-99999999.99 + i / 100 AS DECIMAL(10,2))) AS d, "
        "CAST(REPEAT('x', i) AS CHAR(600)) AS t, -1.7976931348623157e308 AS f, "
        "TIMESTAMP('2026-12-31 23:59:59.999999') AS ts, DATE('2026-12-31') AS dt";
    // Wide rows come in blocks of fewer rows.
    QString wide;
    // Twelve columns of up to 1000 characters make the row wide without making any single column a
    // long one.
    for (int n = 0; n < 12; ++n)
        wide += QString(", CAST(i AS CHAR(1000)) AS w%1").arg(n);
    // The same rows are read in three ways. The column `l` has 2001 to 2600 characters, which
    // makes the third query read cell by cell; its values are the measure for the other two.
    const result_set blocks = ejecuta_sql(widest + " FROM n"),
                     narrow_blocks = ejecuta_sql(widest + wide + " FROM n"),
                     cells = ejecuta_sql(widest + ", REPEAT('y', 2000 + i) AS l FROM n");
    ASSERT_EQ(blocks.size(), 600);
    ASSERT_EQ(narrow_blocks.size(), 600);
    ASSERT_EQ(cells.size(), 600);
    for (qsizetype at = 0; at < blocks.size(); ++at)
        for (const char* column : {"i", "d", "t", "f", "ts", "dt"}) {
            ASSERT_EQ(blocks[at].text(column), cells[at].text(column)) << at << ' ' << column;
            ASSERT_EQ(narrow_blocks[at].text(column), cells[at].text(column)) << at << ' ' << column;
        }
    EXPECT_EQ(narrow_blocks[599].text("w11"), "600");
    const record last = blocks[599];
    EXPECT_EQ(last.integer("i"), 600);
    // The last row has i = 600, so the amount is -99999999.99 + 6.00.
    EXPECT_EQ(last.text("d"), "-99999993.99");
    EXPECT_EQ(last.text("t"), QString(600, u'x'));
    EXPECT_EQ(last.date("dt"), QDate(2026, 12, 31));
    // Index 6 is the row with i = 7, the first multiple of 7 and so the first null.
    EXPECT_TRUE(blocks[6]["d"].is_null());
    EXPECT_EQ(cells[599].text("l").size(), 2600);
}

TEST_F(gateway, a_large_file_comes_back_byte_for_byte)
{
    QByteArray bytes(5 << 20, 0);
    // Multiplying by 7 runs through all 256 byte values, zero included, and the second term shifts
    // the pattern every 251 bytes. A piece lost, repeated or moved would therefore show.
    for (qsizetype at = 0; at < bytes.size(); ++at)
        bytes[at] = char(at * 7 + at / 251);
    ASSERT_TRUE(write_file(program_path("in.pdf"), bytes));
    ASSERT_TRUE(cargar_archivo({.Id_Registro = "A1", .Tipo = "004"}, program_path("in.pdf")));

    const QString path = descargar_file("A1").value();
    EXPECT_TRUE(path.endsWith(".pdf"));
    EXPECT_TRUE(read_file(path) == bytes);
    // Only the owner may read the file that was written, neither the group nor others.
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
    // An id without a file gives no path.
    EXPECT_FALSE(descargar_file("A2"));
}

TEST_F(gateway, stations_never_draw_the_same_id)
{
    std::array<QStringList, 8> drawn;
    race(drawn.size(), [&](int station) {
        // Each station adds only to its own list, so the lists need no lock.
        while (drawn[station].size() < 100)
            drawn[station] += sistema::generar_indice("SEG00").value();
        return true;
    });
    QSet<QString> different;
    for (const QStringList& ids : drawn)
        different += QSet(ids.begin(), ids.end());
    // 8 stations with 100 ids each make 800; an id drawn twice would leave the set smaller.
    EXPECT_EQ(different.size(), 800);
}

TEST_F(gateway, a_failure_rolls_the_transaction_back_and_stops_its_later_calls)
{
    {
        transaction tx;
        EXPECT_TRUE(insert("rhsareas_insertar", rhs_areas{.Id_Area = "900"}));
        // The same key again is the failure. The next row, "901", is valid in itself and is
        // refused only because the transaction has already failed.
        EXPECT_FALSE(insert("rhsareas_insertar", rhs_areas{.Id_Area = "900"}));
        EXPECT_FALSE(insert("rhsareas_insertar", rhs_areas{.Id_Area = "901"}));
        EXPECT_FALSE(tx.commit());
    }
    EXPECT_TRUE(message().contains("Duplicate"));
    // Counts both keys: "900" was inserted with success and is undone, and "901" never ran.
    EXPECT_EQ(sql_text("SELECT COUNT(*) FROM rhs_areas WHERE Id_Area >= '900'"), "0");
}

TEST_F(gateway, a_collision_is_tried_again_and_only_ever_shown_in_spanish)
{
    // Fails with that server error until it has been called `succeeds_at` times, counting its calls in a
    // table that no rollback empties.
    sql("CREATE TABLE intentos (n INT) ENGINE = MyISAM");
    // The call counts itself first and then compares. With pAcierta = 3, calls 1 and 2 end in the
    // error and call 3 answers "hecho".
    sql("CREATE PROCEDURE chocar(pErrno INT, pAcierta INT) BEGIN "
        "INSERT INTO intentos VALUES (1); "
        "IF (SELECT COUNT(*) FROM intentos) < pAcierta THEN "
        "  SIGNAL SQLSTATE '40001' SET MYSQL_ERRNO = pErrno, MESSAGE_TEXT = 'Deadlock found; try "
        "restarting'; "
        "END IF; SELECT 'hecho' AS x; END");
    const QString busy = "La operación no se realizó porque otra estación usaba los mismos datos al mismo "
                         "tiempo. No se grabó nada; vuelva a intentarlo.";
    const struct {
        // `succeeds_at` is the call that goes well, and 99 is more than will ever be made. In
        // `shown`, an empty text means no message and "busy" means the long sentence above;
        // `calls` is how often the procedure must have run.
        int server_error, succeeds_at;
        const char* shown;
        int calls;
    } cases[] = {
        {1213, 3, "", 3},      // a deadlock lost twice, then won
        {1213, 99, "busy", 7}, // lost every time
        {1205, 99, "busy", 1}, // a lock that waited its whole time out is not waited for again
        {1062, 99,
         "La operación no se realizó porque ya existe un registro con los mismos datos. Cambie el dato "
         "repetido y vuelva a intentarlo.\nDetalle: Deadlock found; try restarting",
         1},
    };
    for (const auto& [server_error, succeeds_at, shown, calls] : cases) {
        // The count must start at zero in each case, as the procedure decides by it.
        sql("DELETE FROM intentos");
        const result_set answer = query("chocar", server_error, succeeds_at);
        EXPECT_EQ(bool(answer), QString(shown).isEmpty()) << server_error;
        EXPECT_EQ(messages(), QString(shown).isEmpty()
                                  ? QStringList()
                                  : QStringList(QString(shown) == "busy" ? busy : QString(shown)))
            << server_error;
        // The table tells how many tries there really were: a deadlock is tried seven times in
        // all, the other errors once.
        EXPECT_EQ(sql_text("SELECT COUNT(*) FROM intentos"), QString::number(calls)) << server_error;
    }

    // In a transaction the server has undone everything, so nothing is tried again.
    sql("DELETE FROM intentos");
    {
        transaction tx;
        EXPECT_TRUE(insert("rhsareas_insertar", rhs_areas{.Id_Area = "900"}));
        // A second try would have gone well, so the single call counted below shows that there was
        // none. Trying again here would run this call without the insert that the server had
        // already undone.
        EXPECT_FALSE(query("chocar", 1213, 2));
        EXPECT_FALSE(tx.commit());
    }
    EXPECT_EQ(message(), busy);
    EXPECT_EQ(sql_text("SELECT COUNT(*) FROM intentos"), "1");
    EXPECT_EQ(sql_text("SELECT COUNT(*) FROM rhs_areas WHERE Id_Area = '900'"), "0");
}

// The user is told in Spanish what was not done and what to do; the server's words follow, for support.
TEST_F(gateway, a_failure_of_the_server_is_told_in_spanish_with_its_words_as_a_detail)
{
    // Accounts belong to the whole server and not to one database, so the process id keeps runs at
    // the same time apart.
    const QString reader = "lector_" + QString::number(QCoreApplication::applicationPid());
    sql("CREATE TABLE padres (n INT PRIMARY KEY) ENGINE = InnoDB");
    sql("CREATE TABLE hijos (n INT, FOREIGN KEY (n) REFERENCES padres (n)) ENGINE = InnoDB");
    sql("INSERT INTO padres VALUES (1)");
    sql("INSERT INTO hijos VALUES (1)");
    sql("CREATE USER " + reader + " IDENTIFIED BY 'Lector-2026'");
    // Drops the account even when an ASSERT leaves the test early, since it would outlive the
    // test's tables.
    const auto drop_reader = qScopeGuard([&] { sql("DROP USER " + reader); });
    sql("GRANT SELECT ON `" + sql_text("SELECT DATABASE()") + "`.* TO " + reader);
    // A copy of the settings in use with only the account changed, so that it reaches the same
    // server.
    connection_settings reading = connection_settings::read();
    reading.local.usuario = reader;
    reading.local.clave = "Lector-2026";

    const QString value =
        "La operación no se realizó porque la base de datos no pudo guardar uno de los valores: "
        "es demasiado largo, está fuera de rango o falta. Corríjalo y vuelva a intentarlo.";
    // `failing` makes the call and returns whether it succeeded, which must be false. `sentence`
    // is the start of the message in full, and `server` a part of the detail that follows it.
    const struct {
        const char* kind;
        std::function<bool()> failing;
        QString sentence;
        const char* server;
    } cases[] = {
        {"duplicate", [] { return bool(mysql::run("INSERT INTO padres VALUES (1)")); },
         "La operación no se realizó porque ya existe un registro con los mismos datos. Cambie el dato "
         "repetido y vuelva a intentarlo.",
         "Duplicate entry '1'"},
        {"in use", [] { return bool(mysql::run("DELETE FROM padres")); },
         "La operación no se realizó porque el registro está en uso en otros datos. Retire antes lo que lo "
         "usa, o deje el registro como está.",
         "Cannot delete or update a parent row"},
        {"gone", [] { return bool(mysql::run("INSERT INTO hijos VALUES (2)")); },
         "La operación no se realizó porque uno de los datos elegidos ya no existe. Vuelva a elegirlo e "
         "intente de nuevo.",
         "Cannot add or update a child row"},
        {"too long",
         [this] {
             return insert("rhsareas_insertar", rhs_areas{.Id_Area = "900", .Desc_Corta = QString(31, 'X')});
         },
         value, "Data too long for column 'pDescCorta'"},
        {"out of range", [] { return bool(mysql::run("INSERT INTO padres VALUES (?)", {qint64(1) << 40})); },
         value, "Out of range value"},
        // The server drops the connection of a statement larger than it takes, but the value is what to mend.
        {"too large", [] { return bool(mysql::run("SELECT LENGTH(?)", {QByteArray(65 << 20, 'x')})); }, value,
         "max_allowed_packet"},
        {"no right",
         [&] {
             // The connection is swapped for one that may only read, and put back before the
             // result is returned, so that the cases after this one have their rights again.
             oConexion = cnxmysql(cnxmysql::server::local, reading);
             const bool done = bool(mysql::run("DELETE FROM hijos"));
             oConexion = cnxmysql(cnxmysql::server::local);
             return done;
         },
         "La operación no se realizó porque la cuenta de la base de datos no tiene el permiso que requiere. "
         "Pida al administrador del servidor que se lo dé.",
         "DELETE command denied"},
        // Killed in the midst of a transaction, whose later calls then neither run nor tell again.
        {"lost",
         [] {
             // The transaction asks for the number of its own connection and has it killed. Both
             // the DELETE and the commit must then fail; `||` reaches the commit only because the
             // DELETE gave false.
             transaction tx;
             sql("KILL " + mysql::run("SELECT CONNECTION_ID() AS n")->rows.first().text("n"));
             return mysql::run("DELETE FROM hijos") || tx.commit();
         },
         "La operación no se completó porque se perdió la conexión con la base de datos. Compruebe la red y "
         "el servidor, y revise si quedó grabada antes de repetirla.",
         "Lost connection"},
        {"any other", [] { return bool(mysql::run("SELECT nada FROM padres")); },
         "La operación no se realizó por un error de la base de datos. Vuelva a intentarlo y, si se repite, "
         "comunique a soporte el detalle.",
         "Unknown column 'nada'"},
    };
    const QString before = contents_of({"padres", "hijos", "rhs_areas"});
    for (const auto& [kind, failing, sentence, server] : cases) {
        EXPECT_FALSE(failing()) << kind;
        const QStringList told = messages();
        // Exactly one message, even in the case where several calls fail in turn. The test stops
        // otherwise, as told[0] is read next.
        ASSERT_EQ(told.size(), 1) << kind;
        EXPECT_TRUE(told[0].startsWith(sentence + "\nDetalle: ")) << told[0];
        EXPECT_THAT(told[0], Says(server)) << kind;
    }
    EXPECT_EQ(contents_of({"padres", "hijos", "rhs_areas"}), before);
}

TEST_F(gateway, the_database_reads_only_well_formed_document_texts)
{
    // Returns the fourth field of each line between "<" and ">", or "refused". The call and the
    // query share one transaction, which is never committed, so nothing is left for the next text.
    const auto read = [](const QString& text) {
        const transaction tx;
        const bool accepted =
            bool(ejecuta_sql("CALL doc_leer(?, 'CV|t|f', 'DV|e|n|t DS|t', @c)", whole_text{text}));
        return accepted
                   ? ejecuta_sql(
                         "SELECT GROUP_CONCAT(Tipo, '<', doc_campo(Registro, 4), '>') AS x FROM doc_lineas")
                         .first()
                         .text("x")
                   : "refused";
    };
    document_text text;
    // The first text holds the field separator and a line break. The document is still accepted
    // with its two lines, so add() does not let them through as separators.
    text.add({"CV", "A|B\r\nC", today()}).add({"DV", 2, 1.50_d, " "}).add({"DV", 1, 3, ""});
    // A field with one space and an empty one remain distinct.
    EXPECT_EQ(read(text.text()), "DV< >,DV<>");
    // The last line may lack its closing line break.
    EXPECT_EQ(read(text.text().chopped(2)), "DV< >,DV<>");

    // In turn: an empty text, no header, a header in lower case, a month 13, a comma in a number,
    // a field too many, an empty line, and a line feed without its carriage return.
    for (const char* bad :
         {"", "DS|x", "cv|a|2026-01-01", "CV|a|2026-13-01", "CV|a|2026-01-01\r\nDV|1|1,5|x",
          "CV|a|2026-01-01\r\nDS|a|b", "CV|a|2026-01-01\r\n\r\nDS|a", "CV|a|2026-01-01\nDS|a"}) {
        EXPECT_EQ(read(bad), "refused") << bad;
        EXPECT_EQ(message(), "El texto del documento está mal formado");
    }
}

TEST_F(gateway, a_document_text_is_read_whole_whatever_its_number_of_lines)
{
    // Lines are found several at a time, so the counts around those steps matter most.
    const auto read = [](const QString& header_shape, const QString& text) {
        const transaction tx;
        const bool accepted =
            bool(ejecuta_sql("CALL doc_leer(?, ?, 'DS|t', @c)", whole_text{text}, header_shape));
        return accepted
                   ? ejecuta_sql("SELECT CONCAT(IFNULL(@c, '-'), ':', IFNULL(GROUP_CONCAT(Numero, '=', Tipo, "
                                 "'/', Registro ORDER BY Numero), '')) AS x FROM doc_lineas")
                         .first()
                         .text("x")
                   : "refused";
    };
    for (const int lines : {0, 1, 7, 8, 9, 16, 17}) {
        QStringList records, read_back;
        for (int line = 1; line <= lines; ++line) {
            records += "DS|" + QString::number(line);
            read_back += QString::number(line) + "=DS/DS|" + QString::number(line);
        }
        const QString text = (QStringList{"CV|a"} + records).join("\r\n"), expected = read_back.join(u',');
        EXPECT_EQ(read("CV|t", text), "CV|a:" + expected) << lines;
        EXPECT_EQ(read("CV|t", text + "\r\n"), "CV|a:" + expected) << lines;
        // Without a header and without lines the text would be empty, which is refused.
        if (lines > 0) {
            EXPECT_EQ(read("", records.join("\r\n")), "-:" + expected) << lines;
        }
    }

    // "DS|" and 3997 characters make a line of 4000, the longest that is accepted; the first field
    // tried below has one more.
    const QString longest = "DS|" + QString(3997, u'x');
    EXPECT_EQ(read("", longest), "-:1=DS/" + longest);
    // Lines of up to 100 characters are kept otherwise than longer ones.
    const QString short_line = "DS|" + QString(97, u'y'), long_line = short_line + u'y';
    EXPECT_EQ(read("", short_line + "\r\n" + short_line), "-:1=DS/" + short_line + ",2=DS/" + short_line);
    EXPECT_EQ(read("", short_line + "\r\n" + long_line), "-:1=DS/" + short_line + ",2=DS/" + long_line);
    // Eight good lines come first, so the bad one is the ninth, past the first group, and has
    // another good line after it.
    const QStringList eight = {"DS|1", "DS|2", "DS|3", "DS|4", "DS|5", "DS|6", "DS|7", "DS|8"};
    // One character too many, and a carriage return or a line feed that is not part of a pair.
    // Each is tried in a line and in the header.
    for (const QString& field : {QString(3998, u'x'), QString("a\rb"), QString("a\nb"), QString("\r")}) {
        for (const QString& text : {"CV|a\r\n" + (eight + QStringList{"DS|" + field, "DS|z"}).join("\r\n"),
                                    "CV|" + field + "\r\nDS|a"}) {
            EXPECT_EQ(read("CV|t", text), "refused") << text;
            EXPECT_EQ(message(), "El texto del documento está mal formado");
        }
    }
}

} // namespace
} // namespace morvel
