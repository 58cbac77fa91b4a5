#include "core/db/aa_clase_base_datos_aa.h"

#include "core/base/files.h"
#include "core/db/cnxmysql.h"
#include "core/db/transaction.h"
#include "core/platform/programs.h"

#include <QRegularExpression>

namespace morvel {

result_set aa_clase_base_datos_aa::obtener_tablas_bd()
{
    return query("prg_obtener_tablas_bd", oConexion.in_use().base_datos);
}

result_set aa_clase_base_datos_aa::obtener_estructura_tabla(const QString& tabla)
{
    if (tabla.trimmed().isEmpty())
        return {};
    return query("prg_obtener_estructura_tabla", oConexion.in_use().base_datos, tabla);
}

result_set aa_clase_base_datos_aa::obtener_procedimientos_bd()
{
    return query("prg_obtener_procedimientos", oConexion.in_use().base_datos);
}

std::optional<QString> aa_clase_base_datos_aa::descargar_file(const QString& id_archivo)
{
    const record stored = query("gen_descargar_archivo", id_archivo).first();
    if (!stored)
        return std::nullopt;
    const QString path = temporary_path(stored.text("Extension").remove(QRegularExpression("[^A-Za-z0-9]")));
    if (write_file(path, stored.bytes("Archivo")))
        return path;
    report_failure("No se pudo grabar el archivo " + path);
    return std::nullopt;
}

bool aa_clase_base_datos_aa::abrir_file(const QString& id_archivo)
{
    const auto path = descargar_file(id_archivo);
    return path && open_with_desktop(*path);
}

bool aa_clase_base_datos_aa::cargar_archivo(gen_archivos archivo, const QString& ruta)
{
    const auto bytes = read_file(ruta);
    if (!bytes) {
        report_failure("No se pudo leer el archivo " + ruta);
        return false;
    }
    archivo.Archivo = *bytes;
    return insert("genarchivos_insertar", archivo);
}

result_set aa_clase_base_datos_aa::rows_of(const std::optional<odbc::outcome>& outcome)
{
    return outcome ? outcome->rows : result_set();
}

record aa_clase_base_datos_aa::read_row(const table_info& table, const value& key, int key_position,
                                        const char* suffix)
{
    if (key.text().isEmpty())
        return {};
    const QString sql = QString("SELECT * FROM %1 WHERE %2 = ? LIMIT 1%3")
                            .arg(table.Name, table.key(key_position).name, suffix);
    return ejecuta_sql(sql, key).first();
}

bool aa_clase_base_datos_aa::was_read(const aabasent& row)
{
    if (!row.Valido)
        report_failure("No se pudo leer el registro; no se grabó ningún cambio");
    return row.Valido;
}

} // namespace morvel
