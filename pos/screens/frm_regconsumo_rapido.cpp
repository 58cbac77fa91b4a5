/*
 * Registers a quick meal for one diner after another. The chosen mode decides which lookup
 * `buscar` runs on the typed or scanned value; the result goes through `mostrar` into `comensal_`,
 * which `registrar` needs before it can serve. Changing the mode, the document type or the value
 * empties `comensal_`, so the name on screen and the diner to be served stay the same. After a
 * sale the screen returns to document mode and prints the tickets.
 */
#include "pos/screens/frm_regconsumo_rapido.h"

#include "pos/screens/pickers.h"
#include "pos/screens/reports.h"
#include "security/data/generales.h"

namespace morvel {
namespace {

// Passed to `servicio_.servir` as its way to ask for dishes. The day is worked out at each call,
// not when the screen opens.
std::optional<QStringList> elegir_platos(const QString& id_servicio)
{
    return show_modal<frm_selmenu_x_dia>(day_id(today()), id_servicio, oLoc.Id_Local);
}

} // namespace

frm_regconsumo_rapido::frm_regconsumo_rapido(const QString& id_caja, const QString& id_item, int copias)
    : frm_base("Registro de Consumo Rapido"), complete_(!id_caja.isEmpty() && !id_item.isEmpty()),
      copias_(copias), servicio_(id_caja, itmvta(id_item))
{
    const itmvta& item = servicio_.item();
    tipo_doc_.named("Tipo de Documento").chars(9).on_change([this] { pedir_documento(); });
    valor_.named("Valor de Busqueda").chars(30).on_change([this] { mostrar({}); }).on_leave([this] {
        return buscar();
    });
    nombres_.named("Nombres").read_only().setStyleSheet("font-size: 20px; font-weight: bold;");
    nombres_.setFixedHeight(76);
    set_layout(vbox{
        label(item.Valido ? item.Descripcion : "Ingrese Valor de Busqueda").heading(),
        hbox{mode_button(modo::documento, "view-pim-contacts", "Documento de Identidad"),
             mode_button(modo::fotocheck, "view-barcode", "Código de Trabajador / Fotocheck"),
             mode_button(modo::huella, "fingerprint", "Huella Digital"),
             mode_button(modo::id, "user-identity", "Id. de Comensal")},
        etiqueta_,
        hbox{tipo_doc_, valor_},
        nombres_,
        buttons({button("&Registrar", "dialog-ok-apply", [this] { registrar(); }).primary()}),
    });
}

btn& frm_regconsumo_rapido::mode_button(modo cual, const QString& picture, const QString& tip)
{
    constexpr int icon_size = 48;
    btn& made =
        make<btnimg>(picture, tip, icon_size).ignoring_entry().on_click([this, cual] { elegir_modo(cual); });
    made.setCheckable(true);
    modos_[cual] = &made;
    return made;
}

bool frm_regconsumo_rapido::prepare()
{
    if (!complete_)
        return false;
    documentos_ = generales::docidentidad_listado().where("Pers_Natural", 1).where("Estado", 1);
    tipo_doc_.set_options(options_of(documentos_, "Desc_Corta", "Id_DocIdentidad"));
    // Needs `documentos_` loaded and the types offered, because document mode looks up the width
    // of the chosen type.
    elegir_modo(modo::documento);
    return bool(documentos_);
}

void frm_regconsumo_rapido::elegir_modo(modo cual)
{
    if (cual == modo::huella) {
        mensaje("Configure el Lector de Huella Digital");
        cual = modo::documento;
    }
    modo_ = cual;
    // The buttons are checkable one by one, so this loop keeps a single one pressed, also when a
    // fingerprint request has fallen back to document mode.
    for (const auto& [each, button] : modos_.asKeyValueRange())
        button->setChecked(each == cual);
    tipo_doc_.setHidden(cual != modo::documento);
    tipo_doc_.set_value(oSet.text("GEN02"));

    if (cual == modo::documento)
        pedir_documento();
    else if (cual == modo::fotocheck)
        pedir("Ingrese Código de Personal", 10);
    else
        pedir("Ingrese el Id. Comensal", 15);
}

void frm_regconsumo_rapido::pedir_documento()
{
    // An `Ancho` of 8 makes 8 both the most characters the box takes and the exact length `buscar`
    // demands.
    pedir("Ingrese Documento de Identidad",
          documentos_.find("Id_DocIdentidad", tipo_doc_.value()).integer("Ancho"));
}

void frm_regconsumo_rapido::pedir(const QString& etiqueta, int ancho)
{
    mostrar({});
    etiqueta_.setText(etiqueta);
    valor_.clear_value();
    valor_.max(ancho).focus();
}

bool frm_regconsumo_rapido::buscar()
{
    // A diner already found is not looked up again; a change of the value has emptied `comensal_`
    // first.
    if (valor_.empty() || comensal_)
        return true;
    const QString valor = valor_.value();
    if (modo_ == modo::documento && valor.size() != valor_.maxLength()) {
        valor_.ask_again("Falta caracteres en el documento");
        return false;
    }

    // Fingerprint does not reach this choice, since `elegir_modo` has replaced it, so the last
    // branch is the diner id.
    mostrar(modo_ == modo::documento   ? comensal_en_caja::por_documento(tipo_doc_.value(), valor)
            : modo_ == modo::fotocheck ? comensal_en_caja::por_fotocheck(valor)
                                       : comensal_en_caja::por_id_con_ceros(valor));
    // The next card that is scanned must replace a refused value, not add to it.
    valor_.selectAll();
    return comensal_.has_value();
}

void frm_regconsumo_rapido::mostrar(const std::optional<comensal_en_caja>& comensal)
{
    comensal_ = comensal;
    nombres_.set_value(comensal ? comensal->ApePat + ' ' + comensal->ApeMat + '\n' + comensal->Nombres
                                : QString());
}

void frm_regconsumo_rapido::registrar()
{
    if (!comensal_)
        return valor_.object_to("No ha seleccionado registro de comensal");
    // Without a sale id the diner stays loaded, so the cashier can press the button again without
    // another lookup.
    const auto id_venta = servicio_.servir(*comensal_, elegir_platos);
    if (!id_venta)
        return valor_.focus();
    // Clears the diner before printing. With `copias_` at 2 the loop prints two tickets without
    // prices; at the default 0 it prints none.
    elegir_modo(modo::documento);
    for (int copia = 0; copia < copias_; ++copia)
        tik_venta(*id_venta, true);
}

} // namespace morvel
