/*
 * Finds the diner for a sale and writes it straight into the optional that the owner passed in.
 * Finger, typed identifier, picker and the box for unregistered customers all end in
 * cargar_comensal, which shows the diner and calls ready_ if active. Changing the criterion goes
 * through prepare_criterion, which stops the reader, forgets the diner and starts reading again if
 * the new criterion is the finger.
 */
#include "pos/screens/diner_entry.h"

#include "pos/screens/pickers.h"

namespace morvel {

diner_entry::diner_entry(std::optional<comensal_en_caja>& comensal, std::function<void()> ready)
    : comensal_(comensal), ready_(std::move(ready))
{
    const auto identifies = [this] { return no_registrado_.empty(); };
    criterio_.chars(16).enabled_when(identifies).on_change([this] { prepare_criterion(criterio_.value()); });
    identificador_.chars(18)
        .enabled_when([=, this] { return identifies() && !criterio_.empty() && criterio_.value() != "H"; })
        .on_leave([this] { return look_up(); });
    buscar_.ignoring_entry().enabled_when(identifies).on_click([this] { search(); });
    no_registrado_.on_change([this] { mark_unregistered(); });

    set_layout(form{{"Buscar por", criterio_, "Identificador", hbox{identificador_, buscar_, no_registrado_}},
                    {"Nombres ", nombres_.read_only()},
                    {"Empresa", empresa_.read_only()}});
}

void diner_entry::reset()
{
    no_registrado_.clear_value();
    prepare_criterion(oLoc.CritBusComensal);
}

void diner_entry::resume()
{
    // An active diner is not replaced by a stray finger, even when the owner pauses and resumes
    // around another screen.
    if (criterio_.value() == "H" && !(comensal_ && comensal_->activo))
        oBio.identificar([this](const std::optional<QString>& id) { run_handler([&] { finger_read(id); }); });
}

void diner_entry::prepare_criterion(const QString& criterio)
{
    // The reader stops before the diner is cleared, and resume comes last because it looks at both
    // the criterion and the diner.
    pause();
    cargar_comensal(std::nullopt);
    criterio_.set_value(criterio);
    identificador_.clear_value();
    identificador_.max(criterio == "C" ? 10 : 15).setPlaceholderText(criterio == "H" ? "Ponga el dedo" : "");
    if (criterio == "C" || criterio == "R")
        identificador_.focus();
    else
        criterio_.focus();
    resume();
}

void diner_entry::cargar_comensal(const std::optional<comensal_en_caja>& found)
{
    // Assigned before ready_ runs, so the owner already finds the diner in place. An inactive one
    // is kept and shown on a tinted background, but ready_ is not called.
    comensal_ = found;
    nombres_.set_value(found ? found->nombre() : QString());
    empresa_.set_value(found ? found->empresa : QString());
    set_background(nombres_, found && !found->activo ? QColor("#fbd9d4") : QColor());
    if (found && found->activo)
        ready_();
}

void diner_entry::finger_read(const std::optional<QString>& id_comensal)
{
    if (id_comensal) {
        identificador_.set_value(*id_comensal);
        cargar_comensal(comensal_en_caja::por_id(*id_comensal));
    } else {
        mensaje("Huella no registrada");
    }
    resume();
}

bool diner_entry::look_up()
{
    const QString typed = identificador_.value();
    if (typed.isEmpty())
        return true;
    const bool by_code = criterio_.value() == "C";
    cargar_comensal(by_code ? comensal_en_caja::por_codigo(typed) : comensal_en_caja::por_id(typed));
    // A wrong code is cleared, while a wrong id stays selected to be typed over.
    if (!comensal_)
        by_code ? identificador_.clear_value() : identificador_.selectAll();
    return comensal_.has_value();
}

void diner_entry::search()
{
    // With an empty criterion the reader stays off while the picker is open.
    prepare_criterion({});
    if (const auto id = show_modal<frm_sel_comensal_x_local>()) {
        prepare_criterion("R");
        identificador_.set_value(*id);
        look_up();
    }
}

void diner_entry::mark_unregistered()
{
    prepare_criterion("R");
    if (no_registrado_.empty())
        return;
    identificador_.set_value(no_id);
    cargar_comensal(comensal_en_caja::no_registrado());
}

} // namespace morvel
