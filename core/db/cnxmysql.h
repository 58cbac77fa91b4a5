#pragma once

#include "core/db/odbc.h"

#include <optional>

namespace morvel {

struct server_settings {
    QString servidor;
    QString base_datos;
    QString usuario;
    QString clave;

    bool operator==(const server_settings&) const = default;
};

/// What Soporte/SetCnx.dll holds: lines of a key, "|" and an enciphered value.
struct connection_settings {
    QString driver;
    server_settings local;
    server_settings nube;

    static QString path();
    /// What is missing or does not decipher stays empty.
    static connection_settings read();
    [[nodiscard]] bool write() const;

    /// The ODBC connection text. It holds the password: never show or log it.
    QString generar_cadena(const server_settings& server) const;
};

/// The program's way into the database. It keeps no connection: each call opens its own.
class cnxmysql {
public:
    enum class server { none, local, nube };

    cnxmysql() = default;
    /// Reads the settings file.
    explicit cnxmysql(server chosen) : cnxmysql(chosen, connection_settings::read()) {}
    cnxmysql(server chosen, connection_settings settings) : conexion_(chosen), settings_(std::move(settings))
    {
    }

    server conexion() const { return conexion_; }
    const server_settings& in_use() const
    {
        return conexion_ == server::nube ? settings_.nube : settings_.local;
    }

    /// Tries in series of ten for as long as the user wants another series.
    std::optional<odbc::connection> conectar() const;

private:
    server conexion_ = server::none;
    connection_settings settings_;
};

/// Set when the user picks a server in the log-in window.
inline cnxmysql oConexion;

} // namespace morvel
