/*
 * Drives the quality screens as a user would and checks messages, lists, printed text and stored
 * limits. The fixture's helpers build on each other: define_sheet makes a sheet with three
 * criteria, fill_header starts an evaluation of it, and answer picks Si or No for one criterion.
 * The first test follows that chain through closing and printing, while the other two work on
 * records that already exist.
 */
#include "testing/screen_test.h"
#include "testing/test_printers.h"

namespace morvel {
namespace {

using testing::ElementsAre;

class quality_audit : public screen_test {
protected:
    // Tries to save before any points are typed: both values are then 0, which the form refuses as
    // equal, so the message proves the check before the real values go in.
    void add_criterion(const QString& text, const QString& yes, const QString& no)
    {
        user.press("Agregar Criterio");
        user.keys(text);
        EXPECT_FALSE(user.enabled("Si"));
        user.choose("Tipo de Cirterio", "CUMPLIMIENTO");
        EXPECT_EQ(press_and_read(), "Verifique valores de cumplimiento");
        user.type("Si", yes);
        user.type("No", no);
        EXPECT_EQ(press_and_read(), "Datos de Criterio grabado / actualizado");
    }

    void define_sheet()
    {
        user.run("frm_setfichacalidad");
        user.press("Agregar");
        user.keys("servicio\nser-1\n");
        // The title and code are filled in by now, so the first thing found missing is the limit
        // of the lowest band.
        EXPECT_EQ(press_and_read(), "Ingrese parametro para no aceptable");
        user.type("Límite No Aceptable", "30");
        user.type("Límite Regular", "70");
        EXPECT_EQ(press_and_read(), "Datos de cabecera de ficha de evaluación grabado / actualizado");
        // There is no section yet, so this press must open nothing; otherwise the next one would
        // not reach the panel.
        user.press("Agregar Criterio");
        user.press("Agregar Seccion");
        user.keys("salón");
        EXPECT_EQ(press_and_read(), "Datos de la sección grabado / actualizado");

        add_criterion("mesas limpias", "7", "0");
        add_criterion("hay cola <larga>", "1", "3");
        add_criterion("comentario", "2", "0");
        // The criterion was saved with 2 points for Si. Changing its type must bring them back to
        // 0 and disable the box.
        user.open_row("COMENTARIO", "Criterios");
        user.choose("Tipo de Cirterio", "RESPUESTA");
        EXPECT_TRUE(user.shown("Si") == "0" && !user.enabled("Si"));
        press_and_read();
        EXPECT_EQ(user.current_row("Criterios"), "1|REQUIERE RESPUESTA|COMENTARIO");
        user.close();
    }

    void fill_header()
    {
        user.pick("Ficha Evaluación", "SERVICIO");
        // The criteria appear as soon as the sheet is picked, while the evaluation is still not
        // stored.
        EXPECT_THAT(user.rows(),
                    ElementsAre("SALÓN", "    MESAS LIMPIAS", "    HAY COLA <LARGA>", "    COMENTARIO"));
        user.keys(date_text(today()) + "\n0930\n");
        user.pick("Local Evaluado", "ATE");
        // Activating a criterion tries to store the header, which is refused because the person
        // responsible is missing.
        user.open_row("MESAS");
        EXPECT_EQ(user.message(), "Seleccione responsable del local");
        user.search("Responsable Local");
        EXPECT_FALSE(user.enabled("Cargo") || user.rows().contains("QUISPE MAMANI, ROSA"));
        user.open_row("NÚÑEZ");
        EXPECT_EQ(user.shown("Responsable Local"), "JORGE NÚÑEZ SALAS");
        user.type("Num. Manipuladores", "5");
        user.pick("Auditor", "PAREDES");
        user.picture("new_evaluation");
    }

    void answer(const QString& criterion, const QString& button)
    {
        user.open_row(criterion);
        user.picture("yes_or_no");
        user.press(button);
    }
};

TEST_F(quality_audit, a_sheet_is_defined_and_a_dining_hall_evaluated_closed_and_printed)
{
    test_printers printers;
    define_sheet();
    user.run("frm_listado_evaluaciones");
    user.press("Agregar Nueva Evaluacion");
    fill_header();
    answer("MESAS", "No");
    // The first answer stored the header, so the sheet can no longer be changed.
    EXPECT_FALSE(user.enabled("Ficha Evaluación"));
    answer("COLA", "Si");
    user.close();
    // Two of three criteria are answered, and the percentage is cut to 66.66, not rounded up.
    EXPECT_TRUE(user.current_row().endsWith("|66.66|NO ACEPTABLE|ABIERTA")) << user.current_row();
    EXPECT_EQ(press_and_read("Cerrar Evaluación"),
              "No es posible cerrar la evaluación sin terminar el registro");

    user.press("Editar Evaluacion");
    // Answers the same criterion again: Si must replace the earlier No, as the 7 points in the
    // printout confirm.
    answer("MESAS", "Si");
    user.open_row("COMENTARIO");
    EXPECT_EQ(press_and_read("Registrar"), "Ingrese respuesta");
    user.keys("x");
    user.press("Registrar");
    user.open_row("COMENTARIO");
    EXPECT_EQ(user.shown("Respuesta"), "X");
    user.close();
    user.close();

    user.press("Cerrar Evaluación");
    EXPECT_EQ(user.answer("Si"), "¿Esta seguro de cerrar esta evaluación?");
    EXPECT_TRUE(user.current_row().endsWith("|100.00|ACEPTABLE|CERRADA")) << user.current_row();
    EXPECT_EQ(press_and_read("Editar Evaluacion"), "No puede editar este informe");
    EXPECT_EQ(press_and_read("Cerrar Evaluación"), "Esta evalación no se puede cerrar");

    user.press("Imprimir Evalaucion");
    const QString printed = printers.print(user).text();
    // Si gives 7 and 1, so 8 points. The maximum takes the higher value of each criterion, 7 and
    // 3, so 10. That makes 80 %, above the Regular limit of 70.
    for (const char* line : {"09:30", "MESAS LIMPIAS SÍ 7", "HAY COLA <LARGA> SÍ 1", "COMENTARIO X",
                             "Puntos obtenidos 8", "Puntaje máximo 10", "80.00 %", "Clasificación ACEPTABLE"})
        EXPECT_TRUE(printed.contains(line)) << line << " is not in:\n" << printed;
}

TEST_F(quality_audit, the_bands_follow_each_other_and_never_pass_100)
{
    const auto bounds = [this] {
        return QStringList{user.shown("Regular"), user.shown("Límite Regular"), user.shown("Aceptable")}.join(
            u' ');
    };
    user.run("frm_setfichacalidad");
    user.press("Editar");
    EXPECT_EQ(bounds(), "51 75 76");
    user.enter("Límite No Aceptable", "30");
    EXPECT_EQ(bounds(), "31 32 33");
    // 20 lies below the minimum of 31 that the first limit set, so the 32 stays.
    user.enter("Límite Regular", "20");
    EXPECT_EQ(bounds(), "31 32 33");
    user.type("Límite No Aceptable", "97");
    // One step up reaches 98, the highest value allowed, and the other two must change nothing.
    for (int step = 0; step < 3; ++step)
        user.key(Qt::Key_Up);
    EXPECT_EQ(bounds(), "99 99 100");
    press_and_read();
    // Reads the table itself, to show that the limits held by the boxes are also the ones stored.
    EXPECT_EQ(sql_text("SELECT Porc_NoAceptable, Porc_Regular, Porc_Aceptable FROM cld_fichas_cabecera WHERE "
                       "Id_Ficha = '00001'"),
              "98|99|100");
}

TEST_F(quality_audit, an_open_evaluation_prints_as_provisional)
{
    test_printers printers;
    user.run("frm_listado_evaluaciones");
    user.select_row("LC0000000000002");
    user.press("Imprimir Evalaucion");
    const QString printed = printers.print(user).text();
    // An evaluation that is still open prints too, with its unanswered criterion marked as pending
    // and its classification as provisional.
    for (const char* line :
         {"ABIERTA, 62.5", "USAN UNIFORME COMPLETO Y LIMPIO PENDIENTE", "Clasificación provisional REGULAR"})
        EXPECT_TRUE(printed.contains(line)) << line << " is not in:\n" << printed;
}

} // namespace
} // namespace morvel
