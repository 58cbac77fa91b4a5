#include "security/data/seguridad.h"

namespace morvel {

bool seguridad::perfil_insertar(const seg_perfiles& perfil) { return insert("segperfiles_insertar", perfil); }

bool seguridad::perfil_modificar(const seg_perfiles& perfil)
{
    return update("segperfiles_modificar", perfil);
}

result_set seguridad::perfil_listado() { return query("segperfiles_listado"); }

result_set seguridad::usuarios_x_perfiles(const QString& id_perfil)
{
    return query("seg_usuarios_x_perfiles", id_perfil);
}

bool seguridad::sesion_insertar(const seg_sesiones& sesion) { return insert("segsesiones_insertar", sesion); }

bool seguridad::sesion_modificar(const seg_sesiones& sesion)
{
    return update("segsesiones_modificar", sesion);
}

bool seguridad::bitacora_insertar(const seg_bitacora& registro)
{
    return insert("segbitacora_insertar", registro);
}

result_set seguridad::bitacora_x_usuario(const QString& id_user)
{
    return query("seg_bitacora_x_usuario", id_user);
}

bool seguridad::user_insertar(const seg_usuarios& user) { return insert("segusuarios_insertar", user); }

bool seguridad::user_modificar(const seg_usuarios& user) { return update("segusuarios_modificar", user); }

result_set seguridad::user_obtener_x_nomuser(const QString& nombre)
{
    return query("segusuarios_obtener_x_user_nombre", nombre);
}

current_user seguridad::datos_usuario_actual(const QString& id_user)
{
    const record row = query("seg_datos_usuario_actual", id_user).first();
    return {entity_of<seg_usuarios>(row),
            row.text("Desc_Larga"),
            row.text("Desc_Corta"),
            row.text("Anotacion"),
            row.integer("EstPerfil"),
            row.integer("Est_Contrato"),
            row.text("NomApe"),
            row.text("Id_Contrato"),
            row.text("Area"),
            row.text("Cargo"),
            row.text("Id_Area"),
            row.text("Id_Cargo")};
}

result_set seguridad::personal_sin_usuario_vinculado() { return query("seg_personal_sin_usuario_vinculado"); }

result_set seguridad::locales_x_usuario(const QString& id_user)
{
    return query("seg_locales_x_usuario", id_user);
}

result_set seguridad::acceso_local_x_usuario(const QString& id_user)
{
    return query("seg_acceso_local_x_usuario", id_user);
}

result_set seguridad::permisos_x_perfil(const QString& id_perfil)
{
    return query("seg_permisos_x_perfil", id_perfil);
}

result_set seguridad::opciones_bsup_x_user() { return query("prg_opciones_bsup_x_user", oUser.Id_User); }

result_set seguridad::accioncargo_listado() { return query("prgaccionescargocab_listado"); }

result_set seguridad::acciones_cargo(const QString& id_accion)
{
    return query("prg_acciones_cargo", id_accion);
}

result_set seguridad::accion_x_cargo(const QString& id_accion)
{
    return query("seg_accion_x_cargo", id_accion, oUser.Id_Cargo);
}

result_set seguridad::personal_accion_en_local(const QString& id_local, const QString& id_accion)
{
    return query("seg_personal_accion_en_local", id_local, id_accion);
}

result_set seguridad::lista_atributos_x_usuario(const QString& id_user)
{
    return query("seg_lista_atributos_x_usuario", id_user);
}

bool seguridad::procesa_acceso_local(const QString& id_local, const QString& id_user)
{
    return write("seg_procesa_acceso_local", id_local, id_user);
}

bool seguridad::procesar_permiso_perfil(const QString& id_perfil, const QString& id_menu)
{
    return write("seg_procesar_permiso_perfil", id_perfil, id_menu);
}

bool seguridad::procesar_bsup_x_user(const QString& id_user, const QString& id_menu)
{
    return write("prg_procesar_bsup_x_user", id_user, id_menu);
}

bool seguridad::procesar_acciones_cargo(const QString& id_accion, const QString& id_cargo)
{
    return write("seg_procesar_acciones_cargo", id_accion, id_cargo);
}

bool seguridad::procesar_atrib_user(const QString& id_atributo, const QString& id_user)
{
    return write("seg_procesar_atrib_user", id_atributo, id_user);
}

} // namespace morvel
