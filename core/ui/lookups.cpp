/*
 * Implements the controls with which a user chooses a record, a document type or a file. In a
 * lookup the button leads through the guard, search() and set_value() to show_value(), which asks
 * describe() for the text to show; derived classes supply only search() and describe(). The
 * identity document control joins such a lookup to a number box, whose permitted length comes from
 * the type last shown.
 */
#include "core/ui/lookups.h"

#include "core/ui/dialogs.h"

#include <QLayout>

namespace morvel {

bool frm_listaregistros::prepare()
{
    setWindowTitle(table_.title());
    return offer(table_.list(registered_table::rows::active), "Descripcion", "Indice");
}

lookup::lookup(const QString& picture) : Btnimg1(picture, "Buscar")
{
    // Lets eventFilter() see the button's keys before the button does.
    Btnimg1.installEventFilter(this);
    Btnimg1.on_click([this] {
        // The guard runs before anything is emptied, so a refusal leaves the present value alone.
        if (allowed_ && !allowed_())
            return;
        // With the old key gone, choosing the same record again is not skipped by show_value() as
        // unchanged. A cancelled search gives no key, and the lookup then stays empty.
        clear_value();
        set_value(search().value_or(""));
        edited();
    });
    hbox{txtDescripcion.read_only(), Btnimg1}.fill(*this, 0);
    layout()->setSpacing(3);
}

// Keys are compared without surrounding blanks: with "01" shown, "01 " changes nothing and no
// record is read again.
void lookup::show_value(const QString& id)
{
    const QString wanted = id.trimmed();
    if (wanted == id_registro_)
        return;
    const QString shown = wanted.isEmpty() ? QString() : describe(wanted);
    txtDescripcion.set_value(shown);
    // A key that names no record, such as a stored placeholder, is nothing chosen.
    id_registro_ = shown.isEmpty() ? QString() : wanted;
}

bool lookup::eventFilter(QObject* watched, QEvent* event)
{
    // Going through a filled screen with Enter must not empty its lookups; the space bar searches again.
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    // Moving the focus answers true, which keeps the key from the button. An empty lookup lets
    // Enter through, so there it does start a search.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !empty())
        return focusNextChild();
    return field::eventFilter(watched, event);
}

// Builds the table from source each time, so a changed source takes effect at the next call.
void lstlistado::cargar_lista()
{
    set_options(
        options_of(registered_table(source).list(registered_table::rows::all), "Descripcion", "Indice"));
}

// Also keeps the type's width in ancho, so ancho must be read after the type has been shown, not
// before.
QString cntdocidentidad::type_lookup::describe(const QString& id)
{
    const auto tipo = sistema::registro_a_objeto<gen_docidentidad>(id);
    ancho = tipo.Ancho;
    return tipo.Desc_Corta;
}

cntdocidentidad::cntdocidentidad(const QString& tipo_persona)
{
    txtDoc.named("Tipo de Documento").chars(13).on_change([this] {
        cargar_doc(txtDoc.value());
        TxtNumero.focus();
    });
    // With an ancho of 8, a number of 7 characters does not pass, while an empty one does.
    TxtNumero.named("Número de Documento")
        .chars(16)
        .enabled_when([this] { return !txtDoc.empty(); })
        .on_leave([this] { return TxtNumero.empty() || TxtNumero.value().size() == txtDoc.ancho; });
    set_tipo_persona(tipo_persona);
    set_layout(hbox{txtDoc, TxtNumero});
}

cntdocidentidad& cntdocidentidad::bind(QString& id_documento, QString& numero)
{
    txtDoc.bind(id_documento);
    TxtNumero.bind(numero).max(txtDoc.ancho);
    return *this;
}

void cntdocidentidad::set_tipo_persona(const QString& tipo_persona)
{
    // "N" and "J" keep the types whose column for that kind of person holds 1; other values, "T"
    // among them, name no column.
    txtDoc.source.campo_filtro = tipo_persona == "N"   ? "Pers_Natural"
                                 : tipo_persona == "J" ? "Pers_Juridica"
                                                       : "";
    txtDoc.source.valor_filtro = "1";
    cargar_doc({});
}

// Type, limit, number, in this order: the type sets ancho, and the number must meet the new limit
// rather than that of the type before.
void cntdocidentidad::cargar_doc(const QString& id_documento, const QString& numero)
{
    txtDoc.set_value(id_documento);
    TxtNumero.max(txtDoc.ancho).set_value(numero);
}

void cntselfile::set_tipo_archivo(const QString& id_tipo)
{
    const QString id = id_tipo.trimmed();
    // An id of "7" is looked up as "007", but an empty one stays empty instead of turning into
    // "000".
    otipodoc_ = sistema::registro_a_objeto<gen_archivos_tipo>(id.isEmpty() ? id : zero_padded(id, 3));
    before_search([this] { return otipodoc_.Valido || refuse("No puede seleccione archivo"); });
}

std::optional<QString> cntselfile::search()
{
    return choose_file("Seleccione de archivo", otipodoc_.Extension.trimmed(), "Seleccionar");
}

} // namespace morvel
