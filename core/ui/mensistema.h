#pragma once

#include "core/system/sistema.h"

class QMenuBar;

namespace morvel {

using command_runner = std::function<void(const QString& comando)>;

/// A prompt of prg_menu, whose access key is marked with "\<", without the mark.
inline QString plain_prompt(const QString& texto_mostrar) { return QString(texto_mostrar).remove("\\<"); }

/// The user's menu: fetched once into a file in TmpFiles, and built from that file alone from then on.
class mensistema : public aa_clase_base_datos_aa {
public:
    mensistema(QMenuBar& bar, command_runner run) : bar_(bar), run_(std::move(run)) {}

    static result_set barra_superior() { return query("prg_bsuperior_x_usuario", oUser.Id_User); }
    static bool actualizar_fin_contratos() { return write("rhs_actualizar_fin_contratos"); }

    void obtener_menu_x_usuario(const QString& id_user);
    /// False, with the bar left as it is, when the file is not there.
    bool construir_menu();

private:
    QMenuBar& bar_;
    command_runner run_;
    QString file_menu_;
};

} // namespace morvel
