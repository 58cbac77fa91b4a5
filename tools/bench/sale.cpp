#include "core/system/sistema.h"
#include "pos/data/cobro_de_venta.h"
#include "pos/data/venta_en_curso.h"
#include "tools/bench/bench.h"

namespace morvel::bench {
namespace {

/// Every data call that the point of sale makes from the typed worker code to the collected lunch.
void sell_lunch()
{
    venta_en_curso venta("LC0010000000001");
    venta.comensal = comensal_en_caja::por_codigo("1001");
    require(venta.agregar(itmvta::cargar("00002")), "adding the lunch");
    require(cobro_de_venta::abrir(venta.registrar().value()).value().registrar(), "collecting");
}

} // namespace

void measure_sale()
{
    log_in("US001", "LC001");
    sql("UPDATE com_comensal_set_serv SET Cantd_Mx_Sv = 9999 WHERE Id_Comensal = 'LC0010000000101'");
    report("A meal, from typed code to collected", cost(sell_lunch, 101), "bare calls", 30);
}

} // namespace morvel::bench
