#include "billing/data/calculo_de_liquidacion.h"
#include "billing/data/excel.h"
#include "billing/data/operaciones.h"
#include "core/base/files.h"
#include "tools/bench/bench.h"

#include <QFile>

namespace morvel::bench {
namespace {

/// From "Calcular" to the stored settlement of the history's last 25 days, whose id it gives.
QString settle(const QString& id_cliente, int lines)
{
    const QDate last_day = last_day_of_history(), first_day = last_day.addDays(-24);
    const calculo_de_liquidacion calculo(id_cliente, first_day, last_day, {"00001", "00002"});
    require(calculo.lineas().size() == lines && !calculo.por_comensal().empty(), "calculating");
    const action_result answer = operaciones::registra_liquidacion(calculo.texto());
    require(bool(answer), "registering the settlement");
    return answer.id("Id_Liquidacion");
}

/// Deletes the settlements made here. The history's own have ids that end in their client's.
void forget()
{
    const QString made_here = "c.Id_Liquidacion NOT LIKE CONCAT('%', c.Id_Cliente)";
    sql("DELETE l FROM ope_liquida_cab c STRAIGHT_JOIN ope_liquida_det l ON l.Id_Liquidacion = "
        "c.Id_Liquidacion WHERE " +
        made_here);
    sql("DELETE c FROM ope_liquida_cab c WHERE " + made_here);
}

/// Keeps the exported workbook from opening on the desktop.
void silence_desktop()
{
    require(write_file(program_path("bin/xdg-open"), "#!/bin/sh\n"), "replacing the desktop's opener");
    QFile::setPermissions(program_path("bin/xdg-open"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", program_path("bin").toUtf8() + ':' + qgetenv("PATH"));
}

} // namespace

void measure_settlement()
{
    log_in("US000", "LC000");

    QString id;
    const double small = cost([&] { settle("90021", 5'000); }, 5, forget);
    const double large = cost([&] { id = settle("90002", 50'000); }, 3, forget);
    report("A settlement of 50,000 lines, calculated and registered", large, "bare calls",
           {.at_most = 20'000});
    report("The same, against one of 5,000", large / small, "times", {.at_most = 12});

    silence_desktop();
    report("Its workbook, for 1,000 diners", cost([&] { excel::generar_cuadro_consumo_liquidacion(id); }),
           "bare calls", {.at_most = 10'000});
}

} // namespace morvel::bench
