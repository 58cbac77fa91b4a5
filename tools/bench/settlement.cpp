#include "billing/data/calculo_de_liquidacion.h"
#include "billing/data/excel.h"
#include "billing/data/operaciones.h"
#include "core/base/files.h"
#include "tools/bench/bench.h"

#include <QElapsedTimer>
#include <QFile>

namespace morvel::bench {
namespace {

/// Deletes the settlements made here. The history's own have ids that end in their client's.
void forget()
{
    const QString made_here = "c.Id_Liquidacion NOT LIKE CONCAT('%', c.Id_Cliente)";
    sql("DELETE l FROM ope_liquida_cab c STRAIGHT_JOIN ope_liquida_det l ON l.Id_Liquidacion = "
        "c.Id_Liquidacion WHERE " +
        made_here);
    sql("DELETE c FROM ope_liquida_cab c WHERE " + made_here);
}

/// Median costs in bare calls of "Calcular", of "Registrar" after it, and of the two together.
struct settlement_cost {
    double calculating, registering, both;
};

/// Settles the history's last 25 days of a client that many times, and leaves the last settlement's id.
settlement_cost settle(const QString& id_cliente, int lines, int times, QString& id)
{
    const QDate last_day = last_day_of_history(), first_day = last_day.addDays(-24);
    std::vector<double> calculating, registering, both;
    const double earlier = bare_call();
    for (QElapsedTimer timer; int(both.size()) < times;) {
        forget();
        timer.start();
        const calculo_de_liquidacion calculo(id_cliente, first_day, last_day, {"00001", "00002"});
        require(calculo.lineas().size() == lines && !calculo.por_comensal().empty(), "calculating");
        calculating.push_back(double(timer.nsecsElapsed()) / 1e6);
        const action_result answer = operaciones::registra_liquidacion(calculo.texto());
        require(bool(answer), "registering the settlement");
        both.push_back(double(timer.nsecsElapsed()) / 1e6);
        registering.push_back(both.back() - calculating.back());
        id = answer.id("Id_Liquidacion");
    }
    const double bare = (earlier + bare_call()) / 2;
    return {median(calculating) / bare, median(registering) / bare, median(both) / bare};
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
    const settlement_cost small = settle("90021", 5'000, 5, id), large = settle("90002", 50'000, 5, id);
    report("A settlement of 50,000 lines, calculated", large.calculating, "bare calls", {.at_most = 1'500});
    report("The same, registered", large.registering, "bare calls");
    report("The same, calculated and registered", large.both, "bare calls", {.at_most = 4'000});
    report("The same, against one of 5,000", large.both / small.both, "times", {.at_most = 12});

    silence_desktop();
    report("Its workbook, for 1,000 diners", cost([&] { excel::generar_cuadro_consumo_liquidacion(id); }),
           "bare calls", {.at_most = 10'000});
}

} // namespace morvel::bench
