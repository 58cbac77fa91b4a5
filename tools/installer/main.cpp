#include "core/base/cipher.h"
#include "core/base/files.h"
#include "core/base/text.h"
#include "core/db/mysql.h"
#include "tools/installer/account.h"
#include "tools/installer/console.h"
#include "tools/installer/settings.h"

#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>

#include <ranges>

namespace morvel {
namespace {

using options = QCommandLineParser;

constexpr int max_password = 20;

struct company_field {
    QString company::*member;
    const char *option, *name, *pattern, *shape;
};

constexpr company_field company_fields[] = {
    {&company::ruc, "ruc", "RUC de la empresa", "[0-9]{11}", "11 dígitos"},
    {&company::razon_social, "name", "Razón social", ".{1,90}", "hasta 90 caracteres"},
    {&company::direccion, "address", "Dirección", ".{1,240}", "hasta 240 caracteres"},
    {&company::ubigeo, "ubigeo", "Ubigeo", "[0-9]{6}", "6 dígitos"},
    {&company::departamento, "department", "Departamento", "[^|]{1,60}", "hasta 60 caracteres"},
    {&company::provincia, "province", "Provincia", "[^|]{1,60}", "hasta 60 caracteres"},
    {&company::distrito, "district", "Distrito", "[^|]{1,60}", "hasta 60 caracteres"},
};

QString label(const company_field& field) { return QString("%1 (%2)").arg(field.name, field.shape); }

/// Ends the tool unless the text fits the field and the database can store every letter of it: the fields
/// are printed on every tax document, and a letter that is missing would be a "?" there.
void check(const company_field& field, const QString& text)
{
    if (!QRegularExpression(QRegularExpression::anchoredPattern(field.pattern)).match(text).hasMatch())
        give_up("Falta o no es válido: " + label(field));
    if (const auto refusal = refusal_of([&] { return mysql::storable({whole_text{text}}); }))
        give_up(field.name + QString(": ") + *refusal);
}

/// Those given as options, before anything is made with them.
void check_given_company(const options& given)
{
    for (const company_field& field : company_fields)
        if (given.isSet(field.option))
            check(field, given.value(field.option).trimmed());
}

QList<QCommandLineOption> all_options()
{
    QList<QCommandLineOption> all{
        {"server", "Servidor de MariaDB o MySQL, en el puerto 3306; por omisión, 127.0.0.1.", "servidor"},
        {"database", "Base de datos; por omisión, morvel.", "nombre"},
        {"account", "Cuenta del programa; por omisión, el nombre de la base de datos.", "nombre"},
        {"cloud", "Es el servidor en nube y no el local. El primero que se instala vale por ambos."},
        {"driver", "Controlador ODBC; por omisión, MariaDB Unicode.", "nombre"},
        {"server-admin",
         "Administrador del servidor, que crea la base de datos y la cuenta; por omisión, root.", "nombre",
         "root"},
        {"server-password-file", "Clave del administrador del servidor.", "archivo"},
        {"account-password-file", "Clave de la cuenta del programa; por omisión, una al azar.", "archivo"},
        {"passphrase-file", "Frase de cifrado, la misma en todas las estaciones.", "archivo"},
        {"password-file", "Clave del primer usuario, ADMIN.", "archivo"},
        {"set", "Solo cambia un parámetro de una instalación hecha. Se puede repetir.", "ID=VALOR"},
    };
    for (const company_field& field : company_fields)
        all += {field.option, label(field) + '.', "texto"};
    return all;
}

void keep(const QString& path, const QString& secret)
{
    if (!write_file(path, secret.toUtf8() + '\n'))
        give_up("No se pudo grabar " + path);
}

/// The first line of the file that the option names, or else what is typed at the prompt.
QString secret(const options& given, const QString& option, const QString& prompt = {})
{
    if (!given.isSet(option))
        return prompt.isEmpty() ? QString() : console::read_secret(prompt);
    const QString line = QString::fromUtf8(read_file(given.value(option)).value_or("")).section(u'\n', 0, 0);
    if (line.trimmed().isEmpty())
        give_up("No se pudo leer una clave de " + given.value(option));
    return QString(line).remove(u'\r');
}

QString first_of(const QStringList& choices) { return *std::ranges::find_if_not(choices, &QString::isEmpty); }

/// The folders that a run makes, each with those above it that were missing. Until `keep`, those that are
/// still empty go again, so that a run that fails leaves the program folder as it was.
class new_folders {
public:
    new_folders() = default;
    ~new_folders()
    {
        for (const QString& folder : made_ | std::views::reverse)
            QDir().rmdir(folder);
    }
    Q_DISABLE_COPY_MOVE(new_folders)

    bool make(const QString& path, QFile::Permissions permissions = QFile::Permissions())
    {
        QStringList missing;
        for (QString folder = QFileInfo(path).absoluteFilePath(); !QFileInfo::exists(folder);
             folder = QFileInfo(folder).absolutePath())
            missing.prepend(folder);
        for (const QString& folder : missing) {
            const bool made = folder == missing.last() && permissions ? QDir().mkdir(folder, permissions)
                                                                      : QDir().mkdir(folder);
            if (!made)
                return false;
            made_ += folder;
        }
        return true;
    }
    void keep() { made_.clear(); }

private:
    QStringList made_;
};

void make_folders(new_folders& folders)
{
    constexpr auto owner_only = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (!folders.make(program_path("FactElect/Xml_Generado")) ||
        !folders.make(program_path("Soporte"), owner_only) ||
        !folders.make(program_path("TmpFiles"), owner_only))
        give_up("No se puede escribir en " + program_folder());
}

/// The key is made of the passphrase's letters in Windows-1252, where any other would be a "?" that every
/// other such letter would match.
QString checked_passphrase(const QString& text)
{
    if (const auto refusal = refusal_of([&] { return mysql::storable({whole_text{text}}); }))
        give_up("Frase de cifrado: " + *refusal);
    return text;
}

/// Whether the station had none until now.
bool prepare_passphrase(const options& given)
{
    const QString option = "passphrase-file";
    if (!QFile::exists(cipher::passphrase_path())) {
        const QString typed =
            checked_passphrase(secret(given, option, "Frase de cifrado (vacía: una al azar)"));
        keep(cipher::passphrase_path(), first_of({typed, random_secret(32)}));
        return true;
    }
    if (given.isSet(option) &&
        cipher(checked_passphrase(secret(given, option))).encriptar_codigo("-") != encriptar("-"))
        give_up("Esta estación ya tiene otra frase de cifrado");
    return false;
}

cnxmysql::server chosen_server(const options& given)
{
    return given.isSet("cloud") ? cnxmysql::server::nube : cnxmysql::server::local;
}

auto& chosen_account(auto& settings, const options& given)
{
    return given.isSet("cloud") ? settings.nube : settings.local;
}

/// The station's settings with the chosen server as the options say. Nothing is written yet.
connection_settings planned_settings(const options& given)
{
    connection_settings settings = connection_settings::read();
    server_settings& account = chosen_account(settings, given);
    server_settings& other = given.isSet("cloud") ? settings.local : settings.nube;
    const bool one_server = account == other;

    settings.driver = first_of({given.value("driver"), settings.driver, "MariaDB Unicode"});
    account.servidor = first_of({given.value("server"), account.servidor, "127.0.0.1"});
    account.base_datos = first_of({given.value("database"), account.base_datos, "morvel"});
    account.usuario = first_of({given.value("account"), account.usuario, account.base_datos});
    account.clave =
        first_of({secret(given, "account-password-file").trimmed(), account.clave, random_secret(32)});
    if (other.servidor.isEmpty() || (one_server && !given.isSet("cloud")))
        other = account;
    return settings;
}

/// The server's administrator, who makes what the account cannot reach.
std::optional<server_account> administrator_for(const options& given, const connection_settings& settings,
                                                const server_settings& account)
{
    if (can_connect(settings.driver, account))
        return std::nullopt;
    const QString name = given.value("server-admin");
    const QString password =
        secret(given, "server-password-file", "Clave de " + name + " en " + account.servidor);
    return std::optional<server_account>(std::in_place, settings.driver,
                                         server_settings{"", "", name, password}, account);
}

/// Options come first, then what is stored; the rest is asked for.
company ask_company(const options& given, company owner)
{
    if (given.isSet("ubigeo") && given.value("ubigeo") != owner.ubigeo)
        owner.departamento = owner.provincia = owner.distrito = "";
    for (const company_field& field : company_fields) {
        QString& text = owner.*field.member;
        if (!given.isSet(field.option) && !text.isEmpty())
            continue;
        text = given.isSet(field.option) ? given.value(field.option).trimmed() : console::read(label(field));
        check(field, text);
    }
    return owner;
}

/// ADMIN's password. One made at random goes to a file, once the rest has succeeded.
struct first_password {
    QString text;
    bool made = false;
};

first_password ask_first_password(const options& given)
{
    const QString option = "password-file";
    const QString typed = secret(given, option, "Clave del usuario ADMIN (vacía: una al azar)").trimmed();
    if (typed.isEmpty())
        return {random_secret(12), true};
    if (typed.size() > max_password || mysql::with_stand_ins(typed) != typed)
        give_up("La clave lleva hasta 20 caracteres del alfabeto latino");
    if (!given.isSet(option) && console::read_secret("Repita la clave") != typed)
        give_up("Las dos claves no coinciden");
    return {typed};
}

/// Everything is read and asked for before anything is made on the server, and the station's settings are
/// written last, but for ADMIN's first password: a run that fails leaves the station and the server as they
/// were, but for what an update of a database that was there already did before the failure.
void install(const options& given)
{
    check_given_company(given);
    new_folders folders;
    make_folders(folders);
    const bool new_passphrase = prepare_passphrase(given);
    auto forget_passphrase = qScopeGuard([&] {
        if (new_passphrase)
            QFile::remove(cipher::passphrase_path());
    });

    const connection_settings settings = planned_settings(given);
    const server_settings& account = chosen_account(settings, given);
    std::optional<server_account> server = administrator_for(given, settings, account);
    const bool found = !server || server->has_database();
    if (found)
        oConexion = cnxmysql(chosen_server(given), server ? server->as_administrator() : settings);
    require_routines_allowed(found ? open_connection() : server->administrator_connection());
    const contents held = found ? database_contents() : contents::nothing;
    if (held == contents::other)
        give_up("No se instaló nada: la base de datos " + account.base_datos + " de " + account.servidor +
                " guarda tablas o rutinas de otro programa. Indique con --database una base de datos nueva o "
                "vacía");
    const bool updating = held == contents::installation, given_empty = found && held == contents::nothing;
    if (updating && !passphrase_fits())
        give_up("La frase de cifrado no es la de esta base de datos");
    const company owner = ask_company(given, updating ? stored_company() : company());
    const first_password password = updating ? first_password{} : ask_first_password(given);

    if (server)
        server->make();
    // An empty database that was there already was made for this installation, and is left empty again.
    auto empty_on_failure = qScopeGuard([&] {
        if (given_empty) {
            try {
                empty_database();
            } catch (const std::exception&) {
                // The failure that brought us here is the one to tell.
            }
        }
    });
    oConexion = cnxmysql(chosen_server(given), settings);
    install_database(owner, password.text);
    store_company(owner);
    store_default_image();

    const std::optional<QByteArray> earlier_settings = read_file(connection_settings::path());
    if (!settings.write())
        give_up("No se pudo grabar " + connection_settings::path());
    auto restore_settings = qScopeGuard([&] {
        const QString path = connection_settings::path();
        if (earlier_settings ? !write_file(path, *earlier_settings) : !QFile::remove(path))
            user_interface::current().inform("No se pudo devolver " + path + " a lo que tenía antes");
    });
    const QString first_password_path = program_path("Soporte/ClaveInicial.txt");
    if (password.made)
        keep(first_password_path, password.text);

    restore_settings.dismiss();
    empty_on_failure.dismiss();
    if (server)
        server->keep();
    forget_passphrase.dismiss();
    folders.keep();
    if (password.made)
        console::print("La clave del usuario ADMIN queda en " + first_password_path);
    console::print(QString("Base de datos %1 %2 en %3")
                       .arg(account.base_datos, updating ? "actualizada" : "instalada", account.servidor));
}

void set_parameters(const options& given)
{
    oConexion = cnxmysql(chosen_server(given));
    for (const QString& assignment : given.values("set")) {
        if (!assignment.contains(u'='))
            give_up("Se esperaba ID=VALOR: " + assignment);
        const QString id = assignment.section(u'=', 0, 0).trimmed();
        store_parameter(id, assignment.section(u'=', 1).trimmed());
        console::print("Parámetro " + id + " cambiado; rige desde el próximo inicio del programa");
    }
}

} // namespace
} // namespace morvel

int main(int argc, char** argv)
{
    using namespace morvel;
    return run_tool(
        argc, argv,
        "Crea o actualiza la base de datos de Morvel, sin perder datos, y prepara la carpeta del "
        "programa.\nLo que no se indica se toma de la instalación anterior o se pregunta.\nLas claves "
        "se leen de archivos o del teclado, nunca de la línea de órdenes.",
        all_options(),
        [](const options& given) { given.isSet("set") ? set_parameters(given) : install(given); });
}
