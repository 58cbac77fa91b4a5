/*
 * Brings the entity sources and the basic stored procedures into line with the tables of the
 * database. By default it reads the whole schema, writes the two source files and then makes the
 * procedures table by table. With a table named, it renews the procedures of that one and offers
 * the code of its methods. The connection is set before either path begins.
 */
#include "core/base/files.h"
#include "core/system/sistema.h"
#include "tools/generator/entity_source.h"
#include "tools/generator/method_texts.h"
#include "tools/generator/procedure_report.h"
#include "tools/installer/console.h"

namespace morvel {
namespace {

/// An unchanged file is left alone, or everything that includes it would be compiled again.
void write_source(const QString& path, const QString& text)
{
    // The comparison is made on the UTF-8 bytes, and writing is tried just when they differ. A
    // file that cannot be read counts as different, so the first run creates it.
    if (read_file(path) != text.toUtf8() && !write_file(path, text.toUtf8(), readers::anyone))
        give_up("No se pudo grabar " + path);
}

void write_entities(const QList<schema_table>& tables, const QString& folder)
{
    for (const schema_table& table : tables)
        console::print("Generando entidad de " + table.name);
    console::print("ELiminando las entidades actuales");
    write_source(folder + "/entidades.h", entities_header(tables));
    write_source(folder + "/entidades.cpp", entities_source(tables));
    console::print("Proceso de Generación de Entidades finalizado");
}

void make_procedures(const QList<schema_table>& tables)
{
    // Failures are gathered so that one table does not keep the rest from getting their
    // procedures. The run still ends as failed, naming each incomplete table.
    QString failures;
    for (const schema_table& table : tables) {
        console::print(
            "Generando en la base de datos los procedimientos almacenados basicos para la entidad: " +
            table.name);
        const procedure_report report = crear_prcbasicos_tabla(table);
        for (const QString& line : report.left)
            console::print(line);
        if (!report.complete)
            failures += '\n' + table.name + ": " + report.text;
    }
    if (!failures.isEmpty())
        give_up("Faltan procedimientos." + failures);
}

void generar_entidades(const QString& folder)
{
    console::print("Iniciando el proceso de Generación de Entidades");
    console::print("Cargando nuevo entorno de entidades");
    // The schema is read before anything is written, so a failure here leaves the present entities
    // untouched. give_up() has to end the run, as the result is dereferenced below.
    const auto tables = read_schema();
    if (!tables)
        give_up("No se pudo leer la estructura de la base de datos; las entidades quedan como estaban");
    write_entities(*tables, folder);
    console::print("Cargado el entorno de desarrollo");
    // The sources are already written by now, and stay so if procedures turn out to be missing.
    make_procedures(*tables);
    console::print("Proceso Terminado");
}

void generate_for(const QString& name)
{
    const auto table = estructura_tabla(name);
    if (!table)
        give_up("No se pudo leer la estructura de la tabla " + name);
    const procedure_report report = crear_prcbasicos_tabla(*table);
    console::print(report.text);
    // The question comes even when some procedures failed. That failure is reported last, so the
    // code can still be had.
    if (pregunta("¿Desea crear el Codigo para las clase de Datos?"))
        for (const record& text : crear_cursor_codigo(*table))
            console::print("// " + text.text("Procedimiento") + '\n' + text.text("Codigo") + '\n');
    if (!report.complete)
        give_up("Faltan procedimientos.");
}

void generate(const QCommandLineParser& given)
{
    oConexion = cnxmysql(cnxmysql::server::nube);
    // A table takes precedence: if both options are given, the output folder is not used.
    given.isSet("table") ? generate_for(given.value("table")) : generar_entidades(given.value("output"));
}

} // namespace
} // namespace morvel

int main(int argc, char** argv)
{
    // The folder has a default and the table has none, so leaving out both regenerates everything
    // into core/entities, relative to the current folder.
    return morvel::run_tool(
        argc, argv,
        "Escribe las entidades y los procedimientos básicos de las tablas del servidor en nube de una "
        "instalación.",
        {{"output", "Carpeta de las entidades; por omisión, core/entities.", "carpeta", "core/entities"},
         {"table", "Solo renueva los procedimientos de esa tabla, y ofrece el código de sus métodos.",
          "tabla"}},
        morvel::generate);
}
