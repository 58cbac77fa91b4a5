/*
 * Runs an evaluation in two modal screens: one holds the header above the list of criteria, the
 * other takes the answer to a single criterion. Choosing a sheet fills the list, and activating a
 * row leads to answer(), which stores the header first if that is still to be done and then opens
 * the second screen. The shared state is retorno: while it is empty the evaluation is new and its
 * header can be edited, and once set it is the id under which answers are stored.
 */
#include "quality/screens/evaluacion.h"

#include "quality/data/calidad.h"
#include "security/screens/staff_lookups.h"

#include <QStyledItemDelegate>

namespace morvel {

namespace {

bool is_title(const record& row) { return row.text("Tipo") == "T"; }

// Titles are put in capitals and criteria indented by four spaces, so that one flat list reads as
// sections with their criteria below.
QString list_text(const record& row)
{
    return is_title(row) ? row.text("Descripcion").toUpper() : "    " + row.text("Descripcion");
}

class bold_titles : public QStyledItemDelegate {
public:
    explicit bold_titles(grd& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

private:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base call fills the option from the model and has to come first, or it could
        // overwrite the font and colour set below.
        QStyledItemDelegate::initStyleOption(option, index);
        // The view's row number is used directly as an index into the grid's rows, so both must
        // keep the same order.
        if (is_title(grid_.rows()[index.row()])) {
            option->font.setBold(true);
            option->palette.setColor(QPalette::Text, Qt::darkBlue);
        }
    }

    const grd& grid_;
};

} // namespace

frm_evaluacion_calidad::frm_evaluacion_calidad(const QString& id_evaluacion)
    : modal_form("Registro de Evaluación"),
      oreg_(calidad::registro_a_objeto<cld_evaluacion_cab>(id_evaluacion)),
      criteria_({col("Descripción del Criterio Evaluado", list_text)})
{
    // Setting retorno here marks the evaluation as stored, which disables the header and makes
    // answer() skip save_header().
    if (!id_evaluacion.isEmpty())
        retorno = id_evaluacion;
    // setItemDelegate takes no ownership; the delegate is freed by the grid, which its constructor
    // made its parent.
    criteria_.setItemDelegate(new bold_titles(criteria_));
    criteria_.lines(15).on_activate([this](const record& row) { answer(row); });

    cnt& boxes = make<cnt>().enabled_when([this] { return !retorno; });
    header().fill(boxes, 0);
    set_layout(vbox{boxes, grow(criteria_), label("Doble click sobre un criterio para responderlo").note()});
}

part frm_evaluacion_calidad::header()
{
    auto& ficha = make<cnttabla>(lookup_source{"CLD01", "Id_Ficha", "Descripcion", "Estado", "1"});
    ficha.bind(oreg_.Id_Ficha).required("Seleccione ficha de evalación");
    txtfecha& fecha = date(oreg_.Fec_Evaluacion).required("Ingrese fecha");
    // The criteria are read as soon as a sheet is chosen, before anything is stored. The focus
    // moves on to the date only if that reading succeeded.
    ficha.on_change([this, &fecha] {
        if (!oreg_.Id_Ficha.isEmpty() && load_criteria())
            fecha.focus();
    });
    const auto person = [this](const char* parameter, QString& column, const char* missing) -> part {
        return make<cntperxcargo>(oSet.text(parameter)).bind(column).required(missing);
    };
    return form{
        {"Id. Evaluación", key(oreg_.Id_Evaluacion), "Ficha Evaluación", ficha},
        {"Fecha y Hora de Evaluación", hbox{fecha, time(oreg_.Hor_Evaluacion).named("Hora"), spring()},
         "Local Evaluado",
         make<cnttabla>(sites("C")).bind(oreg_.Id_Local).required("Seleccione local a evaluar")},
        {"Responsable Local", person("CLD01", oreg_.Id_Pers_Resp_Local, "Seleccione responsable del local"),
         "Num. Manipuladores",
         number(oreg_.Num_Manipula, 0, 9999).required("Ingrese cantidad de manipuladores")},
        {"Auditor", person("CLD02", oreg_.Id_Pers_Auditor, "Seleccione Auditor"), "", spring()},
    };
}

bool frm_evaluacion_calidad::prepare()
{
    // A new evaluation has no sheet yet, so it opens with an empty list that the header's
    // on_change fills later.
    if (!retorno)
        return true;
    return oreg_.Valido ? load_criteria() : refuse("No se pudo leer el registro");
}

bool frm_evaluacion_calidad::load_criteria()
{
    criteria_.set_rows(calidad::detalle_criterios_evaluacion(oreg_.Id_Ficha, retorno.value_or("")));
    return bool(criteria_.rows());
}

bool frm_evaluacion_calidad::save_header()
{
    // Refused later, the evaluation would leave its id unused.
    const bool ready = passes_checks() && mysql::storable(cld_evaluacion_cab::table.arguments_of(oreg_));
    const auto id = ready ? sistema::generar_indice_local("CLD04") : std::nullopt;
    if (!id)
        return false;
    // If the insert fails, retorno stays empty and the header open, so the next activated row goes
    // through the checks again and draws another id.
    oreg_.Id_Evaluacion = *id;
    oreg_.Fec_Registro = today();
    oreg_.Id_UserRegistra = oUser.Id_User;
    oreg_.Estado = 1;
    if (!calidad::evaluacab_insertar(oreg_))
        return false;
    // Set only after the insert succeeded, because from here on the header is locked and answers
    // are stored under this id.
    retorno = id;
    show_record();
    note_loaded();
    return true;
}

void frm_evaluacion_calidad::answer(const record& row)
{
    // The order matters: activating a title in a new evaluation still stores the header, though no
    // answer screen opens for it.
    if ((retorno || save_header()) && !is_title(row))
        show_modal<frm_rpta_evaluacion>(*retorno, row.text("Id_Item"));
}

frm_rpta_evaluacion::frm_rpta_evaluacion(const QString& id_evaluacion, const QString& id_criterio)
    : modal_form("Registrar Información"),
      criterion_(calidad::registro_a_objeto<cld_fichas_criterios>(id_criterio)), answer_{.Id_Evaluacion =
                                                                                             id_evaluacion,
                                                                                         .Id_Criterio =
                                                                                             id_criterio}
{
    set_layout(vbox{memo(criterion_.Descripcion).lines(4).chars(60).read_only().named("Criterio"),
                    criterion_.Tipo_Opcion == "O" ? yes_or_no() : free_text()});
}

bool frm_rpta_evaluacion::prepare()
{
    // A criterion of type O has just the two buttons, so no earlier answer is read for it; only a
    // criterion that could not be read keeps the screen from opening.
    if (!criterion_.Valido || criterion_.Tipo_Opcion == "O")
        return criterion_.Valido;
    // The result tells whether the reading worked, not whether a row was found, so an unanswered
    // criterion opens with an empty box.
    const result_set earlier = calidad::respuesta(answer_.Id_Evaluacion, answer_.Id_Criterio);
    answer_.Valor_Texto = earlier.first().text("Valor_Texto");
    show_record();
    return bool(earlier);
}

part frm_rpta_evaluacion::yes_or_no()
{
    const auto choice = [this](const QString& caption, const QString& picture, int points) -> part {
        // One click stores and closes. With Valor_Cumple 7 and Valor_NoCumple 0, the No button
        // puts the text 0 into Valor_Obtenido.
        btn& made = button(caption, picture, [this, points] {
            answer_.Valor_Obtenido = QString::number(points);
            store();
        });
        made.setIconSize({48, 48});
        return grow(made);
    };
    return hbox{choice("&Si", "sicumple.png", criterion_.Valor_Cumple),
                choice("&No", "nocumple.png", criterion_.Valor_NoCumple)};
}

part frm_rpta_evaluacion::free_text()
{
    return vbox{captioned("Respuesta", memo(answer_.Valor_Texto).lines(4).required("Ingrese respuesta")),
                buttons({button("&Registrar", "document-save", [this] { store(); }).primary()})};
}

void frm_rpta_evaluacion::store()
{
    // The screen closes only with the id of a stored answer; after a failed check or a refused
    // write it stays open with what was typed.
    if (const auto id = passes_checks() ? calidad::registrar_respuesta(answer_) : std::nullopt)
        finish(*id);
}

} // namespace morvel
