#pragma once

#include "core/entities/entidades.h"

#include <functional>

namespace morvel {

/// What the core needs from the layers above it. The application fills it at start-up.
struct application_services {
    std::function<result_set(const QString& id_accion)> accion_x_cargo;
    std::function<bool(const seg_bitacora&)> bitacora_insertar;
    /// The approval dialog: the id of the user who approved.
    std::function<std::optional<QString>(const QString& id_atributo)> aprobar_atributo;
    /// The option dialog: the value of the button pressed.
    std::function<std::optional<value>(const QString& id_opcion)> elegir_opcion;
    std::function<void()> rebuild_menu = [] {};
    std::function<void()> rebuild_top_bar = [] {};
};

inline application_services services;

} // namespace morvel
