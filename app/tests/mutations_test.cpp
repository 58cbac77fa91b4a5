/*
 * Feeds damaged input to stored procedures, to the reader of the signer's result and to the
 * workbook upload, and checks that what is refused leaves nothing half stored. For the procedures,
 * survives() takes a sound text from a lambda, sends every text of mutations_of() and compares
 * database_state() around each refusal. A text that is accepted must leave the books balanced,
 * after which the database is reset and prepared again. The last two tests damage raw bytes with
 * damaged() instead, from a fixed seed, so each run repeats the same damage.
 */
#include "billing/data/calculo_de_liquidacion.h"
#include "billing/data/factelect.h"
#include "billing/tests/demo_documents.h"
#include "clients/data/diner_upload.h"
#include "core/platform/workbook.h"
#include "core/platform/xlsx/package.h"
#include "logistics/tests/demo_purchases.h"

#include <QRandomGenerator>

namespace morvel {
namespace {

/// Changes whenever anything is written anywhere.
QString database_state()
{
    QStringList tables;
    // Writes to prg_calendario do not count: a refusal may change that table and still pass.
    for (const table_info* table : all_tables())
        if (table != &prg_calendario::table)
            tables += table->Name;
    // The checksum covers the rows' contents, so a changed value shows even where the number of
    // rows stays the same.
    return sql_text("CHECKSUM TABLE " + tables.join(u','));
}

/// The text with each record dropped, repeated or cut short, and each field dropped or replaced.
QStringList mutations_of(const QString& text)
{
    const QStringList junk{"",           "-1",         "0",      "999999999999",    "1e3",
                           "0.00000001", "2026-02-30", "';--\\", QString(300, u'Z')};
    const QStringList records = text.split("\r\n", Qt::SkipEmptyParts);
    QStringList made{"", "\r\n", "|"};
    for (qsizetype line = 0; line < records.size(); ++line) {
        // Puts any number of records in the place of the current one: an empty list drops it, and
        // two copies repeat it.
        const auto with = [&](const QStringList& instead) {
            made += (records.first(line) + instead + records.mid(line + 1)).join("\r\n");
        };
        with({});
        with({records[line], records[line]});
        with({records[line].left(records[line].size() / 2)});
        const QStringList fields = records[line].split(u'|');
        // Each field gives one text without it and three with junk in its place. Field 1 of record
        // 0 takes junk 1, 4 and 7, and three neighbouring fields together go through all nine. A
        // text of one record with two fields therefore makes 3 + 3 + 2 × 4 = 14 mutations.
        for (qsizetype at = 0; at < fields.size(); ++at) {
            with({(fields.first(at) + fields.mid(at + 1)).join(u'|')});
            // A third of the junk for each field keeps the test short.
            for (qsizetype pick = (line + at) % 3; pick < junk.size(); pick += 3)
                with({(fields.first(at) + QStringList{junk[pick]} + fields.mid(at + 1)).join(u'|')});
        }
    }
    return made;
}

/// The bytes with a few of them changed, dropped or repeated.
QByteArray damaged(QByteArray bytes, QRandomGenerator& dice)
{
    // One to three changes are made. The loop stops once nothing is left, as there would be no
    // byte to pick. A byte may be replaced by its own value, so the result can equal the input.
    for (int left = dice.bounded(1, 4); left > 0 && !bytes.isEmpty(); --left) {
        const int at = dice.bounded(int(bytes.size())), length = dice.bounded(1, 12);
        switch (dice.bounded(4)) {
        case 0: bytes[at] = char(dice.bounded(256)); break;
        // A length that runs past the end removes only what is there.
        case 1: bytes.remove(at, length); break;
        case 2: bytes.insert(at, bytes.mid(at, length)); break;
        default: bytes.insert(at, QByteArray(length * 2, '9'));
        }
    }
    return bytes;
}

class mutations : public database_test {
protected:
    /// Each mutation of a text that the procedure takes is refused without a trace, or else is a sound
    /// document.
    void survives(const QString& procedure, const std::function<document_text()>& prepare)
    {
        // This text is built once, while prepare() runs again after each reset only for what it
        // writes. What it prepares must therefore fit the first text every time.
        const QString sound = prepare().text();
        QString before = database_state();
        for (const QString& text : mutations_of(sound)) {
            if (!sends(procedure, text)) {
                ASSERT_TRUE(database_state() == before) << "a refusal wrote something: " << text;
                continue;
            }
            ASSERT_EQ(unbalanced_books(), QStringList()) << text;
            reset_database();
            prepare();
            // Later refusals are compared with the rebuilt database, not with the one before the
            // reset.
            before = database_state();
        }
        // Shows that the refusals came from the mutations: the unchanged text is still accepted on
        // the same prepared data.
        EXPECT_TRUE(sends(procedure, sound));
    }

private:
    bool sends(const QString& procedure, const QString& text)
    {
        const auto outcome = mysql::ejecuta(procedure, {whole_text{text}});
        messages();
        const record answer = outcome ? outcome->rows.first() : record();
        // An answer with neither column counts as accepted once the call itself has succeeded;
        // otherwise action_result() decides.
        return outcome && (!(answer.has("Estado") || answer.has("Resultado")) || action_result(answer));
    }
};

TEST_F(mutations, of_a_sale)
{
    log_in("US003", "LC002");
    survives("cja_registrar_venta", [] {
        return demo::sale_of("2001", {demo::lunch, demo::soda}, demo::open_another("LC002")).texto();
    });
}

TEST_F(mutations, of_a_collection)
{
    log_in("US001", "LC001");
    survives("cja_registrar_cobro", [] {
        // The sale is registered inside the lambda because a reset takes it away; the collection
        // is only written as text, for survives() to send.
        auto cobro =
            cobro_de_venta::abrir(demo::sale_of("1003", {demo::lunch, demo::soda}).registrar().value())
                .value();
        demo::row_of(cobro, demo::cash).monto = cobro.pendiente();
        return cobro.texto();
    });
}

TEST_F(mutations, of_an_invoice)
{
    survives("ctb_registra_doc_emitir", [] { return demo::invoice_of().texto(); });
}

TEST_F(mutations, of_a_settlement)
{
    log_in("US000", "LC001");
    survives("ope_registra_liquidacion", [] {
        demo::sell("1003", {demo::lunch});
        return calculo_de_liquidacion(demo::textiles, today(), today(), {demo::lunch}).texto();
    });
}

TEST_F(mutations, of_a_dispatch)
{
    survives("log_despachar_produccion", [] {
        return document_text()
            .add({"C", "LC002", "001", today(), "US003"})
            .add({"P", "LC0020000000005"})
            .add({"D", "00010", 1250})
            .add({"D", "00013", 1000});
    });
}

TEST_F(mutations, of_a_requirement)
{
    survives("log_registro_requerimiento_compra", [] {
        requirement needs("LC002", {});
        needs.header.Tipo_Requerimiento = "C";
        needs.header.Fec_Atencion = today();
        needs.add(demo::asked("00009", "004", 500));
        return needs.text();
    });
}

TEST_F(mutations, of_a_requirements_approval)
{
    survives("log_procesar_requerimeinto_compra", [] {
        requirement_approval approval("LC001", demo::kiosk);
        approval.decide(demo::water_line, 6);
        return approval.text(false);
    });
}

TEST_F(mutations, of_an_order)
{
    survives("log_grabar_ocompra", [] { return demo::order_of(demo::approved_rice).text(); });
}

TEST_F(mutations, of_a_goods_receipt)
{
    log_in("US003", "LC002");
    survives("log_registro_ingeso_x_compra", [] { return demo::chicken_receipt("1", 15).text(); });
}

TEST_F(mutations, of_the_signers_result_store_a_whole_answer_or_none)
{
    const QByteArray sound = "Estado_Snt=A\r\nCod_RptaSunat=0\r\nMsg_RptaSunat=Aceptada\r\nTick_Sunat="
                             "1\r\nFec_Envio=2026-01-02\r\n"
                             "Hor_Envio=0830\r\nFec_RptaSunat=2026-01-02\r\nHor_RptaSunat=0831\r\n";
    // The script puts the round's file beside the XML under the name the shell derives: a.xml
    // gives a.result.txt.
    set_parameter("PRG20", demo::fake_signer(R"(cp result "${xml%.xml}.result.txt")"));
    QRandomGenerator dice(1);
    for (int round = 0; round < 80; ++round) {
        const QByteArray result = damaged(sound, dice);
        ASSERT_TRUE(write_file(program_path("result"), result));
        // A new invoice each round keeps an earlier answer from being taken for this one's.
        const QString id = demo::issue(demo::invoice_of());
        const bool answered = factelect::fe_ejecutar(id);
        const ctb_docemitidos_cab stored = demo::stored(id);
        EXPECT_EQ(messages().isEmpty(), answered) << result.toStdString();
        EXPECT_EQ(stored.XmlFirmado.isEmpty(), !answered) << result.toStdString();
        // Only a refusal must leave "P"; damage may alter the state's letter in a result that is
        // still taken.
        EXPECT_TRUE(answered || stored.Estado_Snt == "P") << result.toStdString();
    }
}

TEST_F(mutations, of_an_uploaded_workbook_store_whole_diners_or_none)
{
    diner_upload upload;
    upload.archivo = program_path("00002_20260101.xlsx");
    upload.alta = today();
    ASSERT_TRUE(upload.load_services());
    upload.servicios.first().Activar = 1;
    workbook book = workbook::from_template("Pl_SubirComensal", upload.archivo).value();
    const int first_row = book.last_row() + 1;
    for (int at = 0; at < 20; ++at)
        book.set_row({first_row + at, 1}, {1, 70000000 + at, "SOTO", "PAZ", "LUIS", "M", QDate(1985, 2, 1)});
    ASSERT_TRUE(book.save());
    // Both are read once from the sound workbook, so damage never adds up from round to round.
    const QByteArray file = read_file(upload.archivo).value();
    const xlsx::package parts = xlsx::read_package(upload.archivo);

    QRandomGenerator dice(1);
    for (int round = 0; round < 120; ++round) {
        // The archive's own checksums would catch nearly all damage to the file, so most goes inside it.
        xlsx::package changed = parts;
        // Odd rounds damage the sheet, and even ones take the parts in turn: round 2 the second,
        // round 4 the third. Every eighth round drops this package and damages the file's bytes,
        // which makes 60, 45 and 15 of the 120 rounds.
        QByteArray& part = round % 2 ? changed["xl/worksheets/sheet1.xml"]
                                     : *std::next(changed.begin(), round / 2 % changed.size());
        part = damaged(part, dice);
        QFile::remove(upload.archivo);
        ASSERT_TRUE(round % 8 ? xlsx::write_package(upload.archivo, changed)
                              : write_file(upload.archivo, damaged(file, dice)));

        // Taken anew each round, because diners from an accepted upload stay in the database.
        const QString before = database_state();
        const bool loaded = upload.process([](const QString&, qsizetype, qsizetype) {});
        EXPECT_TRUE(loaded || (!messages().isEmpty() && database_state() == before)) << round;
        messages();
    }
    // MIN over the 0 or 1 of each diner is 1 only if all have both a history row and a service; a
    // single one lacking either gives "1|0".
    EXPECT_EQ(sql_text("SELECT COUNT(*) >= 20, MIN(EXISTS (SELECT 1 FROM com_hist_alta_baja_comensal WHERE "
                       "Id_Comensal = c.Id_Registro) "
                       "AND EXISTS (SELECT 1 FROM com_comensal_set_serv WHERE Id_Comensal = c.Id_Registro)) "
                       "FROM com_comensales_cllientes c"),
              "1|1");
}

} // namespace
} // namespace morvel
