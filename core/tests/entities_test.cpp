/*
 * Checks that the entity classes, the stored procedures and the tables agree. One test generates
 * the source again from the schema and compares it with the files kept in the tree; another sends
 * a full-width row of each table through its procedures and reads it back. The others cover unset
 * or unread objects and the report of the generator when a procedure fails. sample() supplies
 * values that depend only on the column and a seed, so an expected value can be computed again
 * instead of stored.
 */
#include "testing/database_test.h"
#include "tools/generator/entity_source.h"
#include "tools/generator/method_texts.h"
#include "tools/generator/procedure_report.h"

#include <QCoreApplication>

namespace morvel {
namespace {

class entities : public database_test, protected aa_clase_base_datos_aa {
protected:
    /// A value that fills the column, different for each `seed`.
    static value sample(const schema_column& column, int seed)
    {
        if (column.type == "DATE")
            return QDate(1999, 1, 1).addDays(seed);
        // The zero byte and the 0xFF at the end would be lost or changed if the value were handled
        // as text anywhere on the way.
        if (column.type == "LONGBLOB")
            return QByteArray(600, char(seed)) + '\0' + "\xFF";
        // Fills every digit with the same figure from 1 to 9, never 0, so the number has its full
        // width. DECIMAL(10,2) with seed 1 gives 22222222.22.
        if (column.type == "DECIMAL")
            return decimal::leading(QString(column.precision, QChar('1' + seed % 9))
                                        .insert(column.precision - column.scale, u'.'));
        // The width is read from the declaration: "varchar(30)" leaves "30)" after the bracket,
        // and then 30.
        const int width =
            column.type == "LONGTEXT" ? 1000 : column.declaration.section(u'(', 1).chopped(1).toInt();
        // Only the first letter depends on the seed, A to Z in turn; "Ñ" fills the rest, so a
        // width counted in bytes of UTF-8 would show.
        return QString(column.type == "LONGTEXT" ? width : std::min(width, argument::max_text), u'Ñ')
            .replace(0, 1, QChar('A' + seed % 26));
    }
};

TEST_F(entities, the_committed_ones_are_those_of_the_tables)
{
    const QList<schema_table> tables = read_schema().value();
    const QString stem = QCoreApplication::applicationDirPath() + "/../source/core/entities/entidades";
    // Compared inside EXPECT_TRUE, so a difference prints the hint and not two whole files.
    EXPECT_TRUE(read_file(stem + ".h") == entities_header(tables).toUtf8() &&
                read_file(stem + ".cpp") == entities_source(tables).toUtf8())
        << "core/entities is stale: run scripts/entities";
}

TEST_F(entities, every_table_is_inserted_updated_and_read_at_its_full_width)
{
    const transaction never_committed;
    // The sample values exist in no parent table, so foreign keys would refuse the rows.
    ASSERT_TRUE(ejecuta_sql("SET foreign_key_checks = 0"));
    EXPECT_EQ(all_tables().size(), 88);
    int all_key_tables = 0;
    for (const table_info* info : all_tables()) {
        SCOPED_TRACE(info->Name);
        const QList<schema_column> columns = estructura_tabla(info->Name).value().columns;
        // The procedures are named after the table without its underscores: "rhs_areas" gives
        // "rhsareas_insertar".
        const QString base = QString(info->Name).remove(u'_');
        const bool all_key = std::ranges::all_of(columns, &schema_column::key);
        all_key_tables += all_key;

        // Round 0 inserts the row and round 1 modifies it. A table made of key columns only has
        // nothing to modify and stops after the first.
        for (int round = 0; round < (all_key ? 1 : 2); ++round) {
            const auto wanted = [&](int at) {
                // A key keeps its value in both rounds, so the second finds the same row. Every
                // other column changes, so one that the update left out would still show its old
                // value.
                return sample(columns[at], at + (columns[at].key ? 0 : round));
            };
            const std::shared_ptr<aabasent> written = info->make(), read = info->make();
            for (int at = 0; at < columns.size(); ++at)
                info->columns[at].set(*written, wanted(at));
            ASSERT_TRUE(mysql::ejecuta(base + (round == 0 ? "_insertar" : "_modificar"),
                                       info->arguments_of(*written)));

            const column_info& key = info->key();
            info->fill(*read,
                       query(base + "_obtener_x_" + QString(key.name).toLower(), key.get(*written)).first());
            // A column that the procedures do not write is expected to read back as 1, whatever
            // the object held.
            for (int at = 0; at < columns.size(); ++at)
                EXPECT_EQ(info->columns[at].get(*read), columns[at].written ? wanted(at) : 1)
                    << columns[at].name;
        }
    }
    EXPECT_EQ(all_key_tables, 8);
}

TEST_F(entities, unset_columns_travel_as_neutral_values_and_an_unread_row_is_not_written_back)
{
    ASSERT_TRUE(insert("rhsdocadjuntos_insertar",
                       rhs_doc_adjuntos{.Id_Registro = "A", .Anotacion = QString(300, u'x')}));
    // Unset fields arrive as 1900-01-01 and 0, and the 300 letters are cut to 240 without a
    // failure.
    EXPECT_EQ(
        sql_text("SELECT CAST(Fec_Emision AS CHAR), Vencimiento, LENGTH(Anotacion) FROM rhs_doc_adjuntos "
                 "WHERE Id_Registro = 'A'"),
        "1900-01-01|0|240");
    EXPECT_TRUE(update("rhsdocadjuntos_modificar", registro_a_objeto<rhs_doc_adjuntos>("A")));
    // The key is the same as in the line above, but this object was never read from the database,
    // so writing it back would replace the other columns with neutral values.
    EXPECT_FALSE(update("rhsdocadjuntos_modificar", rhs_doc_adjuntos{.Id_Registro = "A"}));
    EXPECT_EQ(message(), "No se pudo leer el registro; no se grabó ningún cambio");

    EXPECT_EQ(registro_a_objeto<seg_usuarios>("ADMIN", 2).Id_User, "US000");
    // "ADMIN" is not a key, so the plain lookup finds no row and leaves Valido false; with 2 as
    // second argument the same text finds the user.
    EXPECT_FALSE(registro_a_objeto<seg_usuarios>("ADMIN").Valido);
    EXPECT_EQ(sistema::dia(today()).Id_Dia, day_id(today()));
}

TEST_F(entities, the_generator_reports_each_procedure_and_offers_its_method)
{
    schema_table table = estructura_tabla("seg_usuarios").value();
    sql("DROP PROCEDURE segusuarios_insertar");
    // A type that does not exist spoils the procedures for inserting and modifying; the others are
    // still replaced, as the report below shows.
    table.columns.last().declaration = "no es un tipo";
    const procedure_report failed = crear_prcbasicos_tabla(table);
    // Runs second and from a fresh description of the table, so it puts back what the failed run
    // left undone.
    const procedure_report mended = crear_prcbasicos_tabla(estructura_tabla("seg_usuarios").value());

    EXPECT_FALSE(failed.complete);
    EXPECT_EQ(failed.text, "Proceso terminado,se efectuo lo siguiente:\n"
                           "Se remplazo el procedimiento de Listado\n"
                           "No se pudo actualizar el procedimiento de insertar\n"
                           "No se pudo remplazar el procedimiento de Modificar\n"
                           "Se remplazo el procedimiento de segusuarios_obtener_x_id_user\n"
                           "Se remplazo el procedimiento de segusuarios_obtener_x_user_nombre\n");
    EXPECT_TRUE(mended.complete && mended.text.contains("Se Agrego el Procedimiento de Modificar"));

    const result_set texts = crear_cursor_codigo(table);
    EXPECT_EQ(texts.size(), 7);
    EXPECT_EQ(texts.find("Procedimiento", "Buscar_x_User_Nombre").text("Codigo"),
              "static result_set usuarios_obtener_x_user_nombre(const QString& lcUserNombre) "
              "{ return query(\"segusuarios_obtener_x_user_nombre\", lcUserNombre); }");
}

} // namespace
} // namespace morvel
