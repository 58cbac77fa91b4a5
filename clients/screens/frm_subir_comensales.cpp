#include "clients/screens/frm_subir_comensales.h"

#include "core/ui/dialogs.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace morvel {

frm_subir_comensales::progress_bar::progress_bar()
{
    bar_.setTextVisible(false);
    set_layout(vbox{hbox{action_, spring(), percentage_}, bar_});
    setMinimumHeight(sizeHint().height());
    reset();
}

void frm_subir_comensales::progress_bar::show_step(const QString& action, qsizetype done, qsizetype total)
{
    constexpr int repaint_interval_ms = 50;
    if (action == action_.text() && done < total && painted_.elapsed() < repaint_interval_ms)
        return;
    action_.setText(action);
    percentage_.setText(total > 0 ? (decimal(done) * 100 / total).text(2) + '%' : "");
    bar_.setVisible(total > 0);
    bar_.setRange(0, int(total));
    bar_.setValue(int(done));
    if (!action.isEmpty())
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    painted_.start();
}

frm_subir_comensales::frm_subir_comensales() : modal_form("Procesar información de archivo")
{
    upload_.alta = today();
    servicios_.lines(6).on_change([this] {
        edited_ = chosen_service() ? *chosen_service() : service_choice();
        show_record();
    });
    btn& search = make<btnimg>("buscar.png", "Buscar archivo").on_click([this] { select_file(); });
    set_layout(
        vbox{form{{"Seleccione Archivo", hbox{grow(text(upload_.archivo).keep_case().read_only()), search}},
                  {"Fecha de Alta", date(upload_.alta)}},
             group("Servicios", hbox{grow(servicios_), service_editor()}), progress_,
             buttons({button("&Procesar", "document-import", [this] { procesar(); }).primary()})});
}

part frm_subir_comensales::service_editor()
{
    const auto has_service = [this] { return chosen_service() != nullptr; };
    const auto is_selected = [this] { return edited_.Activar == 1; };
    txtmonto& porcentaje = amount(edited_.Porcentaje, "999.99").enabled_when(is_selected);
    btn& update = make<btnimg>("dialog-ok-apply", "Actualizar servicio").enabled_when(has_service);
    update.on_click([this, &porcentaje] {
        if (edited_.Porcentaje > 100)
            return porcentaje.object_to("El subsidio debe estar entre 0 y 100");
        *chosen_service() = edited_;
        show_services();
    });
    return form{{"Servicio", text(edited_.Desc_Larga).read_only().chars(20)},
                flag("Activar", edited_.Activar).enabled_when(has_service),
                {"Cantidad", hbox{number(edited_.Cantidad, 0, 9).enabled_when(is_selected), spring()}},
                {"Porcentaje", hbox{porcentaje, spring(), update}}};
}

bool frm_subir_comensales::prepare()
{
    if (!upload_.load_services())
        return false;
    show_services();
    return true;
}

service_choice* frm_subir_comensales::chosen_service()
{
    const auto found = std::ranges::find(upload_.servicios, servicios_.value(), &service_choice::Id_Servicio);
    return found == upload_.servicios.end() ? nullptr : &*found;
}

void frm_subir_comensales::show_services()
{
    const QString current = servicios_.value();
    options entries;
    for (const service_choice& service : std::as_const(upload_.servicios))
        entries += {service.Desc_Larga, service.Id_Servicio, service.Activar ? "MarcaSi.png" : "MarcaNo.png"};
    servicios_.set_options(entries).set_value(current);
}

void frm_subir_comensales::select_file()
{
    progress_.reset();
    upload_.archivo = choose_file("Seleccione Archivo", "xlsx", "Seleccionar").value_or("");
    show_record();
}

void frm_subir_comensales::procesar()
{
    const QScopedValueRollback working(working_, true);
    progress_.reset();
    const bool processed = upload_.process([this](const QString& action, qsizetype done, qsizetype total) {
        progress_.show_step(action, done, total);
    });
    if (processed)
        mensaje("Archivo Procesado");
    progress_.reset();
    if (const result_set refused = upload_.refused_rows(); !refused.empty())
        show_modal<frm_filas_rechazadas>(refused);
    if (processed)
        finish(true);
}

frm_filas_rechazadas::frm_filas_rechazadas(const result_set& rows) : frm_base("Filas no registradas")
{
    grd& grid = make<grd>(QList{col("Fila", "Fila"), col("Doc.", "Tipo"), col("Numero Documento", "Numero"),
                                col("Apellido Paterno", "ApePat"), col("Apellido Materno", "ApeMat"),
                                col("Nombres", "Nombres"), col("Sexo", "Sexo"),
                                col("Nacimiento", "Nacimiento"), col("Motivo", "Motivo")});
    grid.setMinimumWidth(1180);
    grid.set_rows(rows);
    const QString summary =
        QString("Filas del archivo que no se registraron: %1").arg(rows.distinct("Fila").size());
    set_layout(vbox{label(summary).heading(), grid,
                    buttons({button("&Cerrar", "window-close", [this] { reject(); })})});
}

} // namespace morvel
