/*
 * Keeps an installation's settings in the database: single parameters, the owner company and the
 * central image. A company is spread over parameters PRG07 to PRG10 and three gen_ubigeo rows;
 * store_company writes its parameters through store_parameter, so they meet the same checks as any
 * other, and stored_company reads them back by the same ids and code prefixes. Passwords are only
 * read, to test the passphrase.
 */
#include "tools/installer/settings.h"

#include "core/base/cipher.h"
#include "core/base/files.h"
#include "core/db/failure_message.h"
#include "core/system/sistema.h"
#include "tools/installer/console.h"

namespace morvel {
namespace {

result_set run(const QString& sql, const QList<value>& values = {})
{
    return open_connection().run(sql, values).rows;
}

QString first_text(const QString& sql, const QString& key)
{
    return run(sql, {key}).first().values().value(0).text();
}

} // namespace

// One readable password is enough, so a few damaged ones do not matter. With no users the answer
// is false.
bool passphrase_fits()
{
    // A wrong key now and then yields a valid padding, but hardly a text that someone could have typed.
    return std::ranges::any_of(run("SELECT User_Clave FROM seg_usuarios"), [](const record& user) {
        const QString clear = desencriptar(user.text("User_Clave"));
        // The empty text is ruled out first because all_of is true for it.
        return !clear.isEmpty() && std::ranges::all_of(clear, [](QChar c) { return c.isPrint(); });
    });
}

company stored_company()
{
    const auto parameter = [](const QString& id) {
        return first_text("SELECT Valor_Parametro FROM prg_parametros WHERE Id_Parametro = ?", id);
    };
    const QString ubigeo = parameter("PRG10");
    // The codes nest: for ubigeo 150122, place(2) looks up 15, place(4) 1501 and place(6) the
    // whole code.
    const auto place = [&](int digits) {
        return first_text("SELECT Descripcion FROM gen_ubigeo WHERE Id_Ubigeo = ?", ubigeo.left(digits));
    };
    return {parameter("PRG07"), parameter("PRG08"), parameter("PRG09"), ubigeo, place(2), place(4), place(6)};
}

void store_company(const company& owner)
{
    // The name is passed twice, for a new row and for the update of an existing one, whose Tipo
    // stays as it was.
    for (const auto& [digits, kind, name] :
         {std::tuple{2, "DP", owner.departamento}, {4, "PV", owner.provincia}, {6, "DT", owner.distrito}})
        run("INSERT INTO gen_ubigeo (Id_Ubigeo, Tipo, Descripcion) VALUES (?, ?, ?) "
            "ON DUPLICATE KEY UPDATE Descripcion = ?",
            {owner.ubigeo.left(digits), kind, name, name});
    store_parameter("PRG07", owner.ruc);
    store_parameter("PRG08", owner.razon_social);
    store_parameter("PRG09", owner.direccion);
    store_parameter("PRG10", owner.ubigeo);
}

void store_parameter(const QString& id, const QString& text)
{
    // One try spans the query and the update, so a database failure in either is reported with the
    // parameter's id.
    try {
        const record stored =
            run("SELECT Tipo_Dato FROM prg_parametros WHERE Id_Parametro = ?", {id}).first();
        if (!stored)
            give_up("No existe el parámetro " + id);
        if (stored.text("Tipo_Dato") == "N" && !decimal::parse(text))
            give_up("El parámetro " + id + " es un número, con punto decimal");
        if (stored.text("Tipo_Dato") == "F" && !date_from_text(text).isValid())
            give_up("El parámetro " + id + " es una fecha, dd/mm/aaaa");
        if (const auto refusal = refusal_of([&] { return mysql::storable({whole_text{text}}); }))
            give_up("El parámetro " + id + ": " + *refusal);
        run("UPDATE prg_parametros SET Valor_Parametro = ? WHERE Id_Parametro = ?", {text, id});
    } catch (const odbc::error& failure) {
        give_up("El parámetro " + id + " no se cambió. " + failure_message(failure));
    }
}

void store_default_image()
{
    if (const auto picture = read_file(program_path("Graficos/Pngs/ac.png")))
        run("INSERT IGNORE INTO gen_archivos (Id_Registro, Descripcion, Tipo, Archivo, Programa) "
            "VALUES ('PRG00XXXXXXXXXX', 'IMAGEN CENTRAL', '001', ?, 1)",
            {*picture});
}

} // namespace morvel
