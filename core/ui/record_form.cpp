/*
 * Builds the Grabar screen that the record forms share and runs its save as a chain: checks, an id
 * for a new record, storing, confirmation, closing. A step that fails returns early, before the
 * confirmation and the closing.
 */
#include "core/ui/record_form.h"

namespace morvel {

record_form_base::record_form_base(const QString& table_id, bool is_new)
{
    id_tabla = table_id;
    accion = is_new ? "N" : "E";
    btnGrabar.primary().on_click([this] { save(); });
}

void record_form_base::set_layout(const part& fields, std::initializer_list<part> more_buttons)
{
    frm_base::set_layout(vbox{fields, hbox(QList<part>{spring(), btnGrabar} + QList(more_buttons))});
}

chk& record_form_base::active(int& estado)
{
    if (is_new())
        estado = 1;
    return flag("Activo", estado).read_only(is_new());
}

void record_form_base::save()
{
    if (!passes_checks() || !before_save())
        return;
    if (is_new()) {
        // Drawn only once the checks have passed, so that a turned-down form uses up no id.
        if (!draw_id())
            return;
        show_record();
    }
    if (!store())
        return;
    mensaje(confirmation());
    finish(record_id());
}

} // namespace morvel
