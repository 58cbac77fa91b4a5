// probar_impresora ticket SALE_ID | nota MOVEMENT_ID: in the current program folder, prints that sale's
// ticket or that purchase's warehouse note, as at its own site, and lists the print settings that were in
// effect. It is never installed.

#include "core/printing/reportes.h"
#include "core/ui/dialogs.h"
#include "core/ui/look.h"
#include "logistics/data/logistica.h"
#include "pos/data/caja.h"

#include <QApplication>
#include <QTextStream>

using namespace morvel;

namespace {

void list_settings(const reportes& service)
{
    QTextStream(stdout) << "impresora: " << service.impresora << "\ncopias: " << service.copias
                        << "\nvprevia: " << (service.vprevia ? 'P' : 'I')
                        << "\ntipo_impresora: " << int(service.tipo_impresora)
                        << "\ncorta_papel: " << service.corta_papel
                        << "\nsaltos_finales: " << service.saltos_finales << '\n';
}

bool print_ticket(reportes& service, const QString& id_venta)
{
    return service.imprimir_tiketera(caja::datos_tik_venta(id_venta), "rpttiket", {{"lOcultaPrecio", false}});
}

bool print_note(reportes& service, const QString& id_movimiento)
{
    return service.imprimir(logistica::rpt_nota_ingreso_compra(id_movimiento), "RptNotaAlmacenCompra");
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const QString kind = arguments.value(1);
    if (arguments.size() != 3 || (kind != "ticket" && kind != "nota")) {
        mensaje("Uso: probar_impresora ticket ID_VENTA\n     probar_impresora nota ID_MOVIMIENTO");
        return 2;
    }
    apply_look();

    oConexion = cnxmysql(cnxmysql::server::nube);
    if (!oSet.cargar_parametros())
        return 1;
    const QString id = arguments[2];
    oLoc = caja::registro_a_objeto<gen_locales>(id.left(5));

    reportes service;
    bool printed = false;
    run_handler([&] { printed = kind == "ticket" ? print_ticket(service, id) : print_note(service, id); });
    list_settings(service);
    return printed ? 0 : 1;
}
