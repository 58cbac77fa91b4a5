/*
 * Renews the basic procedures of one table and reports in Spanish how it went. The list of
 * existing procedures, read once at the start, decides between replace and create, and both send
 * their statements through ran. A failure becomes a line of text and clears the complete flag,
 * while the loop goes on to the next procedure. Procedures found in written_routines are not
 * touched and are listed apart.
 */
#include "tools/generator/procedure_report.h"

#include "core/db/aa_clase_base_datos_aa.h"
#include "core/db/cnxmysql.h"
#include "tools/generator/basic_procedures.h"
#include "tools/installer/installation.h"

namespace morvel {
namespace {

// A missing connection and a refused statement both come out as false, so the callers need no
// exception handling of their own.
bool ran(const QString& statement)
{
    try {
        auto connection = oConexion.conectar();
        return connection && connection->run(statement).rows;
    } catch (const odbc::error&) {
        return false;
    }
}

QString title(const basic_procedure& procedure)
{
    // The kind is used as an index, so the order of this list must match the values of the
    // enumeration; the list of endings in create depends on it too.
    return QStringList{"Listado", "Insertar", "Modificar", procedure.name}[procedure.kind];
}

procedure_report replace(const basic_procedure& procedure)
{
    // When the drop is refused the function returns here, and the old procedure stays in place.
    if (!ran("DROP PROCEDURE " + procedure.name))
        return {"No se pudo elimianr el Procedimiento anterior de " + title(procedure), false};
    if (!ran(procedure.text))
        return {"No se pudo remplazar el procedimiento de " + title(procedure), false};
    return {"Se remplazo el procedimiento de " + title(procedure)};
}

procedure_report create(const basic_procedure& procedure)
{
    if (ran(procedure.text))
        return {"Se Agrego el Procedimiento de " + title(procedure)};
    const QStringList endings{"de Listado", "de insertar", "de Modificar", procedure.name};
    return {"No se pudo actualizar el procedimiento " + endings[procedure.kind], false};
}

} // namespace

procedure_report crear_prcbasicos_tabla(const schema_table& table)
{
    const result_set existing = aa_clase_base_datos_aa::obtener_procedimientos_bd();
    procedure_report report{"Proceso terminado,se efectuo lo siguiente:\n"};
    for (const basic_procedure& procedure : basic_procedures(table)) {
        // The keys of written_routines are in lower case, hence toLower. An absent name gives an
        // empty string, which means that the procedure may be generated.
        if (const QString file = written_routines().value(procedure.name.toLower()); !file.isEmpty()) {
            const QString line = "Se dejo el procedimiento de " + title(procedure) + ", escrito en " + file;
            report.text += line + '\n';
            report.left += line;
            continue;
        }
        const procedure_report step =
            existing.find("Nombre_Procedimiento", procedure.name) ? replace(procedure) : create(procedure);
        report.text += step.text + '\n';
        report.complete &= step.complete;
    }
    return report;
}

} // namespace morvel
