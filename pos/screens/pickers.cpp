/*
 * Fills three modal choosers from queries on a site. The diner and stock pickers give the base
 * form's `offer` their rows, captions and a message for when there is nothing. The dish picker
 * builds two groups of buttons, whose presses write a visible name and a programming id, and
 * answers both ids together, starter first.
 */
#include "pos/screens/pickers.h"

#include "clients/data/comercial.h"
#include "core/ui/entry_order.h"
#include "logistics/data/logistica.h"
#include "pos/data/caja.h"

namespace morvel {
namespace {

constexpr int dishes_per_course = 4;

} // namespace

bool frm_sel_comensal_x_local::prepare()
{
    // The filter is typed in capitals, and an uploaded name keeps the case of its workbook.
    const auto entry = [](const record& diner) {
        // The company is shown but not searched: `Abc` of `Xyz` reads `Abc [Xyz]` and is found
        // under `ABC`.
        const QString name = diner.text("ApeNom");
        return option{.text = name + " [" + diner.text("RazSocial") + ']',
                      .key = diner.text("Id_Registro"),
                      .searched = name.toUpper()};
    };
    LstResultado.setMinimumWidth(680);
    return offer(comercial::comensales_activos_x_local(oLoc.Id_Local), entry,
                 "No existen comensales activos para este local");
}

bool frm_selitem_para_venta::prepare()
{
    return offer(caja::stock_comercial_x_local(oLoc.Id_Local), "Desc_Item", "Id_Item",
                 "Esta punto de venta no tiene nada en stock para comercializar");
}

frm_selmenu_x_dia::frm_selmenu_x_dia(const QString& id_dia, const QString& id_servicio,
                                     const QString& id_local)
    : modal_form("Seleccion de Platos a Consumir"), id_dia_(id_dia), id_servicio_(id_servicio),
      id_local_(id_local)
{
    // The dish buttons fill these read-only boxes, so the required checks fail until a dish has
    // been pressed in both courses.
    txtEntrada.read_only().required("Seleccione el primer plato o entrada");
    txtFondo.read_only().required("Seleccione el segundo plato o fondo");
    registrar_.primary().on_click([this] {
        if (passes_checks())
            finish({Id_Entrada, Id_Fondo});
    });
}

bool frm_selmenu_x_dia::prepare()
{
    // All three ids are needed to ask for a menu; without one the form does not open, and no
    // message is given here.
    if (id_dia_.isEmpty() || id_servicio_.isEmpty() || id_local_.isEmpty())
        return false;
    const result_set dishes = logistica::servicios_x_fecha_serv_local(id_dia_, id_servicio_, id_local_);
    if (dishes.empty())
        return dishes && refuse("No existe porgramación habilitada para este entorno de trabajo");

    // Each choice moves on to the next step, so that three presses of Enter take the first dishes.
    QWidget& fondos = make<QWidget>();
    // Built before the starters, though shown below them, because pressing a starter moves the
    // focus into `fondos`.
    course("Plato 02 | Fondo", dishes.where("Tipo", "F"), txtFondo, Id_Fondo, [this] {
        registrar_.focus();
    }).fill(fondos, 0);
    set_layout(vbox{course("Plato 01 | Entrada", dishes.where("Tipo", "E"), txtEntrada, Id_Entrada,
                           [&fondos] { focus_first(fondos); }),
                    fondos, buttons({registrar_})});
    return true;
}

part frm_selmenu_x_dia::course(const QString& title, const result_set& dishes, txt& chosen,
                               QString& id_programacion, std::function<void()> then)
{
    QList<part> btnplato;
    for (const record& dish : dishes) {
        // Copies the dish and the next step, since both go out of scope before the press, but
        // refers to the caller's box and id. Those must outlive the button, as the form's own
        // members do.
        btn& choose = button("", "", [=, &chosen, &id_programacion] {
            chosen.set_value(dish.text("Descripcion"));
            id_programacion = dish.text("Id_Programacion");
            then();
        });
        choose.set_plain_caption(dish.text("Descripcion"), 18);
        choose.setFixedSize(170, 72);
        btnplato += choose;
        // The row holds at most four dishes, the first ones in the order of the query.
        if (btnplato.size() == dishes_per_course)
            break;
    }
    return group(title, vbox{hbox(btnplato << spring()), chosen.named(title)});
}

} // namespace morvel
