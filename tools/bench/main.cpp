// morvel-bench: started by scripts/bench in the program folder of a demo company made for it.

#include "core/system/sistema.h"
#include "core/ui/look.h"
#include "tools/bench/bench.h"

#include <QApplication>

#include <cstdio>

using namespace morvel;

int main(int argc, char** argv)
try {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    apply_look();
    oConexion = cnxmysql(cnxmysql::server::local);
    bench::require(oSet.cargar_parametros(), "reading the parameters");

    std::puts("| what | measured | target |\n|---|---|---|");
    bench::measure_sale();
    bench::measure_diners();
    bench::measure_settlement();
} catch (const std::exception& fault) {
    std::fprintf(stderr, "%s\n", fault.what());
    return 1;
}
