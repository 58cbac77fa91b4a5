#pragma once

#include "core/system/sistema.h"

namespace morvel {

/// Users and profiles, their rights, and the record of what they did.
class seguridad : public aa_clase_base_datos_aa {
public:
    static bool perfil_insertar(const seg_perfiles& perfil);
    static bool perfil_modificar(const seg_perfiles& perfil);
    static result_set perfil_listado();
    static result_set usuarios_x_perfiles(const QString& id_perfil);

    static bool sesion_insertar(const seg_sesiones& sesion);
    static bool sesion_modificar(const seg_sesiones& sesion);
    static bool bitacora_insertar(const seg_bitacora& registro);
    static result_set bitacora_x_usuario(const QString& id_user);

    static bool user_insertar(const seg_usuarios& user);
    static bool user_modificar(const seg_usuarios& user);
    static result_set user_obtener_x_nomuser(const QString& nombre);
    /// Not `Valido`, and inactive, when there is no such user.
    static current_user datos_usuario_actual(const QString& id_user);
    static result_set personal_sin_usuario_vinculado();

    static result_set locales_x_usuario(const QString& id_user);
    static result_set acceso_local_x_usuario(const QString& id_user);
    static result_set permisos_x_perfil(const QString& id_perfil);
    static result_set opciones_bsup_x_user();
    static result_set accioncargo_listado();
    static result_set acciones_cargo(const QString& id_accion);
    static result_set accion_x_cargo(const QString& id_accion);
    static result_set personal_accion_en_local(const QString& id_local, const QString& id_accion);
    static result_set lista_atributos_x_usuario(const QString& id_user);

    // Each of these grants the right when it is absent and takes it away when it is present.
    static bool procesa_acceso_local(const QString& id_local, const QString& id_user);
    static bool procesar_permiso_perfil(const QString& id_perfil, const QString& id_menu);
    static bool procesar_bsup_x_user(const QString& id_user, const QString& id_menu);
    static bool procesar_acciones_cargo(const QString& id_accion, const QString& id_cargo);
    static bool procesar_atrib_user(const QString& id_atributo, const QString& id_user);
};

} // namespace morvel
