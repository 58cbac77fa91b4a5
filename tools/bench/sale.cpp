/*
 * Plays a cashier through the data calls alone, without screens. The constructor logs in and opens
 * a register, whose id the sales and the closing then use.
 */
#include "tools/bench/sale.h"

#include "pos/data/caja.h"
#include "pos/data/cobro_de_venta.h"
#include "pos/data/venta_en_curso.h"
#include "tools/bench/bench.h"

namespace morvel::bench {
namespace {

constexpr int diners_of_site = 1000;

QString fund() { return oLoc.Id_Local + "0000000001"; }

} // namespace

open_register::open_register(int site) : site_(site)
{
    log_in("US002", QString("LC%1").arg(100 + site));
    id_ = caja::cajas_abiertas_x_local(oLoc.Id_Local).first().text("Id_Caja");
    // A register left open by an earlier run is closed through the same member, which then
    // receives the new id.
    if (!id_.isEmpty())
        close();
    id_ = caja::aperturar_caja({oLoc.Id_Local, day_id(today()), "US002", "US002", fund(), 0}).id("Id_Caja");
    require(!id_.isEmpty(), "opening a register");
}

QString open_register::next_diner()
{
    // Site 1 serves 010001 to 011000 and then starts over. Site 20 begins at 200001.
    return zero_padded(QString::number(site_ * 10'000 + served_++ % diners_of_site + 1), 6);
}

void open_register::sell_lunch()
{
    venta_en_curso venta(id_);
    venta.comensal = comensal_en_caja::por_codigo(next_diner());
    require(venta.agregar(itmvta::cargar("00002")), "adding the lunch");
    require(cobro_de_venta::abrir(venta.registrar().value()).value().registrar(), "collecting");
}

void open_register::close() const
{
    // Just the payments in the medium that the parameter names are declared, not the register's
    // whole takings.
    const decimal efectivo = caja::resumen_mpagos_x_caja(id_).where("Id_Medio", oSet["CJA02"]).sum("Monto");
    require(bool(caja::cerrar_caja({id_, "US002", 100, fund(), efectivo})), "closing");
}

} // namespace morvel::bench
