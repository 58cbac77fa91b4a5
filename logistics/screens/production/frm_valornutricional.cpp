/*
 * Shows a recipe's nutrient totals as labelled bars. The recipe and its totals are read in
 * prepare, which then builds one line for each row of the nutrients table. That row gives the
 * column to read, the setting that holds the colour limits and the scale of the bar, so the table
 * decides which lines appear and in what order.
 */
#include "logistics/screens/production/frm_valornutricional.h"

#include "logistics/data/produccion.h"

namespace morvel {
namespace {

struct nutrient {
    const char *name, *unit, *column, *parameter;
    /// The total at which the bar stops growing, and its length in pixels there.
    int full_total, full_length;
};

constexpr nutrient nutrients[] = {
    {"Calorias", "kcal", "Calorias_Total", "NUT01", 1000, 300},
    {"Proteínas", "gramos", "Proteina_Total", "NUT02", 100, 200},
    {"Grasas", "gramos", "Grasa_Total", "NUT03", 100, 150},
    {"Carbohidrato", "gramos", "Carbohidratos_Total", "NUT04", 100, 150},
    {"Sodio", "mg", "Sodio_Total", "NUT05", 1000, 150},
    {"Azucar", "gramos", "Azucar_Total", "NUT06", 50, 150},
    {"Fibra", "gramos", "Fibra_Total", "NUT07", 100, 180},
};

constexpr QColor band_colours[] = {{86, 156, 214}, {46, 173, 112}, {240, 184, 75}, {216, 92, 74}};

// The limits are three upper bounds separated by |. With 10|20|30, a total of 20 is past the first
// bound and within the second, so it takes the second colour; 31 passes them all and takes the
// last. A negative total also falls through to the last colour.
QColor band_colour(decimal total, const QString& limits)
{
    decimal lower = 0;
    for (int band = 0; band < 3; ++band) {
        const decimal upper = decimal::leading(limits.section(u'|', band, band));
        // The exchange returns the old bound and moves lower on, so it must stay in the left
        // operand, which is evaluated on each pass.
        if (total >= std::exchange(lower, upper) && total <= upper)
            return band_colours[band];
    }
    return band_colours[3];
}

QWidget& strip(int length, const QColor& colour, QWidget* parent = nullptr)
{
    auto* painted = new QWidget(parent);
    painted->setFixedSize(length, 18);
    painted->setPalette(QPalette(colour));
    painted->setAutoFillBackground(true);
    return *painted;
}

part indicator(const nutrient& shown, decimal total)
{
    // Calories at 500 fill 150 of 300 pixels, and 1500 is held at the full 300 while the figure
    // still shows 1500.
    const decimal share =
        std::clamp<decimal>(total, 0, shown.full_total) * shown.full_length / shown.full_total;
    QWidget& track = strip(shown.full_length, QColor("#dde5e7"));
    // The coloured strip is a child of the track, so it lies over its left end and is deleted with
    // it.
    strip(int(share.rounded(0).whole()), band_colour(total, oSet.text(shown.parameter)), &track)
        .setObjectName(shown.parameter);

    etiqueta& figure = (new etiqueta(total.grouped()))->heading().chars(8).named(shown.name);
    figure.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return hbox{(new etiqueta(shown.name))->chars(10), figure, (new etiqueta(shown.unit))->note().chars(5),
                track};
}

} // namespace

bool frm_valornutricional::prepare()
{
    const auto receta = produccion::registro_a_objeto<prd_recetas_cab>(id_receta_);
    const result_set totals = receta.Valido ? produccion::valor_nuticional_receta(id_receta_) : result_set();
    setWindowTitle(receta.Descripcion.trimmed() + "     [ " + zero_padded(receta.Porciones, 2) +
                   " PORCION(ES)]");

    QList<part> lines;
    for (const nutrient& each : nutrients)
        lines += indicator(each, totals.first().number(each.column));
    set_layout(vbox(lines << label("Valores de una porción.").note()));
    return bool(totals);
}

} // namespace morvel
