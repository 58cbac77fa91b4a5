// morvel-bench NAME: one measurement, started by scripts/bench in the program folder of the generated
// company.

#include "core/system/sistema.h"
#include "core/ui/look.h"
#include "tools/bench/bench.h"

#include <QApplication>

#include <cstdio>

using namespace morvel;

const QMap<QString, void (*)()> measurements = {
    {"register", bench::measure_register}, {"queue", bench::measure_queue},
    {"finger", bench::measure_finger},     {"memory", bench::measure_memory},
    {"diners", bench::measure_diners},     {"settlement", bench::measure_settlement},
    {"queries", bench::measure_queries},
};

int main(int argc, char** argv)
try {
    // Both variables are set before the application object is built, which reads the platform's
    // name. Offscreen, the screens need no display.
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    apply_look();
    oConexion = cnxmysql(cnxmysql::server::local);
    bench::require(oSet.cargar_parametros(), "reading the parameters");

    // A missing argument gives an empty name, and an unknown name a null pointer, which the next
    // line turns into an error.
    const auto measure = measurements.value(application.arguments().value(1));
    bench::require(measure, "finding a measurement of that name");
    measure();
} catch (const std::exception& fault) {
    // Failures thrown by the measurements end here, with the reason on the error stream and exit
    // status 1.
    std::fprintf(stderr, "%s\n", fault.what());
    return 1;
}
