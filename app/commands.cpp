#include "app/commands.h"

#include "app/frm_acercade.h"
#include "clients/screens/clientes.h"
#include "clients/screens/frm_set_habil_dieta.h"
#include "core/base/files.h"
#include "security/screens/code_tables.h"
#include "security/screens/docidentidad.h"
#include "security/screens/frm_cambio_clave_user.h"
#include "security/screens/locales.h"

namespace morvel {
namespace {

using command = void (*)(const QString& argument);

template <class Screen>
void modal(const QString&)
{
    show_modal<Screen>();
}

template <class Screen>
void modeless(const QString&)
{
    show_modeless<Screen>();
}

/// A record screen, for a new record.
template <class Screen>
void new_record(const QString&)
{
    show_modal<Screen>(QString());
}

template <class Screen>
void catalogue(const QString& id_tabla)
{
    if (!id_tabla.isEmpty())
        show_modeless<Screen>(id_tabla);
}

const QMap<QString, command> commands{
    {"frm_acercade", modal<frm_acercade>},
    {"limpiar_tmpfiles", [](const QString&) { limpiar_tmpfiles(); }},

    // General tables
    {"frm_docidentidad_listado", modeless<frm_docidentidad_listado>},
    {"frm_locales_listado", modeless<frm_locales_listado>},
    {"frm_sntparametrica_listado", catalogue<frm_sntparametrica_listado>},
    {"frm_tcomun_listado", catalogue<frm_tcomun_listado>},

    // Security and personnel
    {"frm_cambio_clave_user", modal<frm_cambio_clave_user>},

    // Clients and diners
    {"frm_clientes_listado", modeless<frm_clientes_listado>},
    {"frm_set_habil_dieta", modal<frm_set_habil_dieta>},

    // Point of sale

    // Registers and funds

    // Invoicing and settlements

    // Items and production

    // Purchasing

    // Quality
};

} // namespace

void run_command(const QString& comando)
{
    const QString text = comando.simplified();
    if (const command found = commands.value(text.section(u' ', 0, 0)))
        found(text.section(u' ', 1));
    else
        mensaje("La opción \"" + text + "\" no existe en esta versión del sistema");
}

} // namespace morvel
