/*
 * Loads and stores the enciphered settings of two servers and opens ODBC connections with them.
 * Reading and writing both go through keys_of, so the names in the file stay paired with the
 * fields they fill. conectar turns the server in use into a connection text and tries it until it
 * opens or the user gives up.
 */
#include "core/db/cnxmysql.h"

#include "core/base/cipher.h"
#include "core/base/files.h"
#include "core/base/user_interface.h"

#include <array>

namespace morvel {
namespace {

constexpr int attempts_per_series = 10;

// The pairs point into the settings passed, so they must not outlive them. The auto parameter lets
// read fill a mutable object and write visit a const one.
auto keys_of(auto& settings)
{
    return std::array{std::pair{"Driver", &settings.driver},
                      std::pair{"Servidor_Nube", &settings.nube.servidor},
                      std::pair{"Usuario_Nube", &settings.nube.usuario},
                      std::pair{"Clave_Nube", &settings.nube.clave},
                      std::pair{"Base_Datos_Nube", &settings.nube.base_datos},
                      std::pair{"Servidor_Local", &settings.local.servidor},
                      std::pair{"Usuario_Local", &settings.local.usuario},
                      std::pair{"Clave_Local", &settings.local.clave},
                      std::pair{"Base_Local", &settings.local.base_datos}};
}

// A closing brace inside a braced ODBC value is written twice: a}b becomes {a}}b}.
QString braced(const QString& text) { return '{' + text.trimmed().replace("}", "}}") + '}'; }

QString quoted_if_needed(const QString& text)
{
    return text.contains(u';') || text.contains(u'}') || text.contains(u'{') ? braced(text) : text.trimmed();
}

} // namespace

QString connection_settings::path() { return program_path("Soporte/SetCnx.dll"); }

connection_settings connection_settings::read()
{
    const cipher key = cipher::of_installation();
    connection_settings settings;
    // A file that gives no content yields empty settings; when a name appears twice, the later
    // line wins.
    for (const QString& line : QString::fromLatin1(read_file(path()).value_or("")).split(u'\n'))
        for (const auto& [name, setting] : keys_of(settings))
            if (line.section(u'|', 0, 0).trimmed() == name)
                *setting = key.desencriptar_codigo(line.section(u'|', 1, 1));
    return settings;
}

bool connection_settings::write() const
{
    const cipher key = cipher::of_installation();
    QString lines;
    for (const auto& [name, setting] : keys_of(*this)) {
        const QString enciphered = key.encriptar_codigo(*setting);
        // An empty result for a setting that has text counts as a failure, and returning here
        // leaves the file as it was.
        if (enciphered.isEmpty() && !setting->isEmpty())
            return false;
        lines += name + ('|' + enciphered) + "\r\n";
    }
    return write_file(path(), lines.toLatin1());
}

QString connection_settings::generar_cadena(const server_settings& server) const
{
    return "Driver=" + braced(driver) + ";Server=" + quoted_if_needed(server.servidor) +
           ";Database=" + quoted_if_needed(server.base_datos) + ";UID=" + quoted_if_needed(server.usuario) +
           ";PWD=" + quoted_if_needed(server.clave) + ";charset=latin1;Port=3306;Option=11;";
}

std::optional<odbc::connection> cnxmysql::conectar() const
{
    if (conexion_ == server::none)
        return std::nullopt;
    const QString cadena = settings_.generar_cadena(in_use());
    // A successful attempt returns from inside the loops, so the question comes only after ten
    // failures in a row.
    do {
        for (int attempt = 0; attempt < attempts_per_series; ++attempt) {
            try {
                return odbc::connection(cadena);
            } catch (const odbc::error&) {
                // The driver's text can name the account, so it is not passed on.
            }
        }
    } while (user_interface::current().ask_to_retry(
        "Conexión", "Se hicieron 10 intentos de conexión sin éxito.\n¿Desea volver a intentar?"));
    return std::nullopt;
}

} // namespace morvel
