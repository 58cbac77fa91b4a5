#pragma once

#include "clients/data/comercial.h"

namespace morvel {

/// "QUISPE ROJAS, ANA".
QString surnames_and_names(const com_comensales_cllientes& diner);
/// "ANA QUISPE ROJAS".
QString names_and_surnames(const com_comensales_cllientes& diner);

/// The text in which a diner's additional datum is stored: a number has at most ten characters.
QString additional_value_text(const value& given);

/// The changes to a diner that depend on what is stored. Each holds the diner's lock while it looks and
/// writes, and says why when it answers false.
class diners : public comercial {
public:
    /// Id_Registro and ApeNom of every diner, in order of name.
    static result_set todos();

    /// Whether a diner's history has an open registration, without which no service is set; says so when not.
    static bool require_active(const result_set& history);

    [[nodiscard]] static bool registrar_alta(const QString& id_comensal, QDate fecha);
    [[nodiscard]] static bool registrar_baja(const QString& id_comensal, QDate fecha, const QString& motivo);

    struct renewal {
        /// Empty for the first setting of that service.
        QString closed_id;
        QString new_id;
    };
    /// Stores the setting as the one in force, and closes the one before on the eve of its start.
    [[nodiscard]] static std::optional<renewal> registrar_servicio(com_comensal_set_serv setting);
    [[nodiscard]] static bool habilitar_dieta(const QString& id_setserv, int habilitada);

    /// Stores the diner's only value of a field of its client.
    [[nodiscard]] static bool grabar_dato(const QString& id_comensal, const QString& id_campo,
                                          const value& valor);

private:
    /// The diner's history, read under its lock.
    static result_set locked_history(const QString& id_comensal);
};

} // namespace morvel
