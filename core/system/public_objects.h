#pragma once

#include "core/db/cnxmysql.h"
#include "core/system/parametros.h"

// Who is working, and where. Start-up fills these once, and they hold for the whole run.

namespace morvel {

/// The user, with the profile and the active labour contract of the linked person.
struct current_user : seg_usuarios {
    QString Desc_Larga;
    QString Desc_Corta;
    QString Anotacion;
    int EstPerfil = 0;
    int Est_Contrato = 0;
    QString NomApe;
    QString Id_Contrato;
    QString Area;
    QString Cargo;
    QString Id_Area;
    QString Id_Cargo;
};

inline const QString lcIdVersion = "2026.07.18";
/// False in the development start, which has no menu bar or top bar to rebuild.
inline bool lProduccion = false;

inline parametros oSet;
inline QStringList oTablas;
inline current_user oUser;
inline gen_locales oLoc;
inline seg_sesiones oSesion;

/// Whether the user logged in at the administration office and not at a dining hall.
inline bool at_office() { return oLoc.Tipo_Local == "A"; }

} // namespace morvel
