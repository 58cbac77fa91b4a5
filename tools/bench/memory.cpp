// The program as a cashier has it: logged in through its window, and selling lunches that each print a
// ticket.

#include "app/main_window.h"
#include "core/base/files.h"
#include "pos/data/caja.h"
#include "testing/screen_driver.h"
#include "tools/bench/bench.h"
#include "tools/bench/sale.h"

#include <unistd.h>

#include <fstream>

namespace morvel::bench {
namespace {

/// The first sales fill the caches of fonts, icons and the allocator.
constexpr int warming_sales = 50;
// These come on top of the warming ones, so the register ends with 1,050 sales.
constexpr int sales = 1000;

double resident_megabytes()
{
    // The first two numbers of statm are counts of pages. The total is read just to reach the
    // resident one.
    double total_pages = 0, resident_pages = 0;
    std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
    // With pages of 4,096 bytes, 25,600 of them make 100 MB.
    return resident_pages * getpagesize() / (1 << 20);
}

void log_in_by_screen(screen_driver& user, main_window& window)
{
    user.start([&] { window.start_session(); });
    user.choose("Base de Datos", "Servidor Local");
    user.enter("Usuario", "SUPERVISOR");
    // Trimmed, or a line break at the end of the file would be typed as part of the password.
    user.enter("Clave", QString(read_file(program_path("Soporte/ClaveInicial.txt")).value()).trimmed());
    user.choose("Local - Sucursal - Sede", "COMEDOR LC120");
    user.press("Acceder al Sistema");
}

} // namespace

void measure_memory()
{
    // Site 20 is LC120, the one chosen at the log-in below. Its register has to be open before the
    // point of sale is.
    open_register queue(20);
    lProduccion = true;
    main_window window;
    screen_driver user;
    window.show();
    log_in_by_screen(user, window);
    user.run("frm_caja");

    const auto sell_lunch = [&] {
        user.keys(queue.next_diner() + "\n");
        user.press("ALMUERZO");
        user.press("Grabar Venta");
        user.press("Registrar");
    };
    // The time is discarded: this run is for the caches.
    milliseconds(sell_lunch, warming_sales);
    // The three are initialised from left to right, so the sales happen between the two readings
    // of memory.
    const double before = resident_megabytes(), each = milliseconds(sell_lunch, sales),
                 after = resident_megabytes();
    // A lunch costs 12, so 1,050 of them must add up to 12,600. The check follows the last
    // reading, which it would otherwise disturb.
    require(caja::resumen_mpagos_x_caja(queue.id()).sum("Monto") == 12 * (warming_sales + sales),
            "collecting every lunch");

    report("A meal at the screen, with its ticket printed", each, "ms");
    report("Resident at the point of sale", after, "MB", {.at_most = 150});
    report("Its growth over 1,000 sales", after - before, "MB", {.at_most = 1});
}

} // namespace morvel::bench
