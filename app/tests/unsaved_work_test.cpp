/*
 * Checks that screens holding unsaved input ask before they close, by running one sequence of
 * steps over a table of screens. Each entry names the user and the site that can open the screen,
 * opens it, types something and reads back a text that shows the typed work. The test leaves the
 * screen by Escape and by closing the window, and after a refusal it compares that text and the
 * window itself with what was there before. A screen joins the check by gaining an entry in the
 * table.
 */
#include "billing/screens/frm_comprobante_datos.h"
#include "billing/screens/frm_emitir_nota_credito.h"
#include "clients/screens/frm_setcomensal.h"
#include "logistics/screens/master/item_record.h"
#include "logistics/screens/production/frm_despachar_porgramacion.h"
#include "logistics/screens/production/recipes.h"
#include "logistics/screens/purchasing/frm_ingcompra.h"
#include "logistics/screens/purchasing/frm_orden.h"
#include "logistics/screens/purchasing/requirement_editor.h"
#include "logistics/screens/purchasing/requirement_processing.h"
#include "pos/screens/frm_regconsumo_rapido.h"
#include "pos/tests/demo_sales.h"
#include "quality/screens/evaluacion.h"
#include "security/screens/frm_panel_seguridad.h"
#include "testing/screen_test.h"

namespace morvel {
namespace {

const QString question = "Existen cambios que no se han grabado, ¿Desea cerrar sin grabar?";

/// A screen that keeps what is typed until it is saved: who opens it, how, what they type and what of it
/// shows on the screen.
struct typed_screen {
    const char* name;
    QString id_user, id_local;
    std::function<void()> open;
    std::function<void(screen_driver&)> type;
    // The text must not be empty once type has run, and it must read the same as long as nothing
    // changes, because the test compares two readings of it.
    std::function<QString(const screen_driver&)> work;
};

QString lines(const screen_driver& user) { return user.rows().join(u'\n'); }

// The name is captured by copy, since the returned function stays in the table long after the
// argument is gone.
auto box(const QString& name)
{
    return [name](const screen_driver& user) { return user.shown(name); };
}

// The table is built before any test runs. What depends on the session, such as oLoc.Id_Local,
// therefore stands inside the lambdas, which run after the log-in of their entry.
const QList<typed_screen> screens{
    {"purchase requirement", "US003", "LC002", [] { show_modal<frm_requerimiento_compra>(oLoc.Id_Local); },
     [](screen_driver& user) {
         user.choose("Tipo Requerimiento", "EXTRAORDINARIO");
         user.enter("Atender antes del", date_text(today().addDays(1)));
         user.press("Agregar Item");
         user.enter("Id. Item", "4");
         user.choose("Und. Medida", "PAQUETE");
         user.type("Cantidad", "2");
         user.press("Agregar");
     },
     lines},
    {"approval of a requirement", "US000", "LC000",
     [] { show_modal<frm_procesar_requerimiento_compra>("LC001", "LC0010000000002"); },
     [](screen_driver& user) {
         user.open_row("GALLETAS");
         user.type("Cantd. Aprobar", "1");
         user.press("Procesar");
         user.answer("Si");
     },
     lines},
    {"purchase order", "US000", "LC000", [] { show_modal<frm_orden>(QString()); },
     [](screen_driver& user) {
         user.press("Agregar Item");
         user.enter("Id. Item", "9");
         user.keys("5\n4\n\n");
     },
     lines},
    {"goods receipt", "US003", "LC002", [] { show_modal<frm_ingcompra>(); },
     [](screen_driver& user) { user.pick("Almacen", "PRINCIPAL"); }, box("Almacen")},
    {"dispatch to production", "US003", "LC002", [] { show_modal<frm_despachar_porgramacion>(); },
     [](screen_driver& user) { user.pick("Almacen", "PRINCIPAL"); }, box("Almacen")},
    {"recipe", "US000", "LC000", [] { show_modal<frm_receta_detalle>(QString()); },
     [](screen_driver& user) {
         user.keys("tacu tacu\n");
         user.pick("Grupo", "FONDO");
         user.type("Porciones", "4");
         user.press("Agregar Ingrediente");
         user.keys("9\n120.5\n\n");
     },
     lines},
    {"nutrients of an item", "US000", "LC000", [] { show_modal<frm_valnutricionalxitem>("00009"); },
     [](screen_driver& user) { user.type("Calorias (Kcal)", "350"); }, box("Calorias (Kcal)")},
    {"quality evaluation", "US000", "LC000", [] { show_modal<frm_evaluacion_calidad>(QString()); },
     [](screen_driver& user) { user.type("Num. Manipuladores", "5"); }, box("Num. Manipuladores")},
    {"quick consumption", "US001", "LC001",
     [] { show_modal<frm_regconsumo_rapido>(demo::open_register, demo::lunch); },
     [](screen_driver& user) { user.keys("41000001\n"); }, box("Nombres")},
    {"security profile", "US000", "LC000", [] { show_modal<frm_panel_seguridad>(); },
     [](screen_driver& user) {
         user.press("Agregar Perfil");
         user.keys("cocina\n");
     },
     box("Desc. Larga")},
    {"diner's setting", "US000", "LC000", [] { show_modal<frm_setcomensal>("LC0010000000101"); },
     [](screen_driver& user) {
         user.pick("Servicio", "ALMUERZO");
         user.type("% Subsidio", "75");
     },
     box("% Subsidio")},
    {"manual document", "US000", "LC000", [] { show_modal<frm_comprobante_datos>(); },
     [](screen_driver& user) {
         user.choose("Comprobante a Emitir", "FACTURA");
         // The entry reads the box with the name and not the number typed here, so it also depends
         // on a client being found by that number.
         user.enter("Num. Documento", "20500000016");
     },
     box("Razón Social")},
    {"credit note", "US000", "LC000", [] { show_modal<frm_emitir_nota_credito>(QString()); },
     [](screen_driver& user) { user.type("Justificación", "EMITIDA POR ERROR"); }, box("Justificación")},
};

using unsaved_work = screen_test;

TEST_F(unsaved_work, is_thrown_away_only_when_the_user_says_so_and_enter_keeps_it)
{
    for (const typed_screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        log_in(screen.id_user, screen.id_local);
        // A screen in which nothing was typed must close on Escape at once, without a question.
        // The second opening below starts from a fresh one.
        user.start(screen.open);
        ASSERT_NE(&user.window(), &window);
        user.key(Qt::Key_Escape);
        EXPECT_EQ(&user.window(), &window);

        user.start(screen.open);
        // Kept to tell by identity that the same window is still open, and not another one like
        // it.
        const QWidget* opened = &user.window();
        screen.type(user);
        const QString work = screen.work(user);
        // With an empty text the later comparison could pass although no work had been kept.
        ASSERT_FALSE(work.isEmpty());
        user.key(Qt::Key_Escape);
        EXPECT_EQ(user.answer("No"), question);
        EXPECT_EQ(&user.window(), opened);

        // An Enter typed ahead, as a scanner sends it, lands on "No".
        user.key(Qt::Key_Escape);
        user.picture_over(QString("unsaved work in a ") + screen.name);
        EXPECT_EQ(user.focused(), "No");
        user.key(Qt::Key_Return);
        EXPECT_EQ(&user.window(), opened);
        // Two refusals, one by the button and one by Enter, must have left the typed work as it
        // was.
        EXPECT_EQ(screen.work(user), work);

        // This time the window is closed and not escaped from, which shows that both ways out ask
        // the same question.
        user.close();
        EXPECT_EQ(user.answer("Si"), question);
        EXPECT_EQ(&user.window(), &window);
    }
}

} // namespace
} // namespace morvel
