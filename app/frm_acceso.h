/*
 * Declares the log-in window, whose flags and fields record how far the user has got, and the pair
 * of ids it answers with.
 */
#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

struct log_in_answer {
    QString Id_User, Id_Local;
};

/// The log-in window. Choosing a server creates `oConexion`.
class frm_acceso : public modal_form<log_in_answer> {
public:
    frm_acceso();

private:
    void choose_server();
    bool version_passes();
    void forget_user();
    void forget_password();
    bool look_up_user();
    bool verify_password();
    void enter();

    cmb servidor_{{{"Servidor Local", "L"}, {"Servidor en Nube", "N"}}};
    txt usuario_, clave_;
    cmb local_;
    btn acceder_{"&Acceder al Sistema", "go-next"};

    bool version_ok_ = false;
    seg_usuarios ouser_;
    // Set once the password matched ouser_; a new name or forget_password clears it.
    bool usuario_valido_ = false;
};

} // namespace morvel
