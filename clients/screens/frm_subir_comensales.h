#pragma once

#include "clients/data/diner_upload.h"
#include "core/ui/frm_base.h"

#include <QElapsedTimer>
#include <QProgressBar>

namespace morvel {

/// Answers when a file was processed.
class frm_subir_comensales : public modal_form<bool> {
public:
    frm_subir_comensales();

private:
    class progress_bar : public cnt {
    public:
        progress_bar();
        void show_step(const QString& action, qsizetype done, qsizetype total);
        void reset() { show_step({}, 0, 0); }

    private:
        etiqueta action_, percentage_;
        QProgressBar bar_;
        QElapsedTimer painted_;
    };

    bool prepare() override;
    bool may_close() override { return !working_; }
    part service_editor();
    service_choice* chosen_service();
    void show_services();
    void select_file();
    void procesar();

    diner_upload upload_;
    /// What the editors hold, until the update button gives it to the service.
    service_choice edited_;
    lst servicios_;
    progress_bar progress_;
    bool working_ = false;
};

/// The rows of an upload that were not stored, each with its reason.
class frm_filas_rechazadas : public frm_base {
public:
    explicit frm_filas_rechazadas(const result_set& rows);
};

} // namespace morvel
