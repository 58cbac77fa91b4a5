#include "billing/data/calculo_de_liquidacion.h"
#include "billing/data/excel.h"
#include "billing/data/operaciones.h"
#include "core/base/files.h"
#include "tools/bench/bench.h"

#include <QFile>

namespace morvel::bench {
namespace {

const QDate first_day = today().addDays(-25), last_day = today().addDays(-1);

/// A client whose diners had breakfast and lunch, subsidised at 60 %, on each of 25 days.
void add_client(const QString& id, int diners)
{
    const QStringList statements{
        "INSERT INTO com_clientes (Id_Cliente, RazSocial, Estado) VALUES ('{id}', 'CLIENTE {id}', 1)",
        R"(INSERT INTO com_comensales_cllientes (Id_Registro, Id_Cliente, Id_DocIdent, NumDocumento, ApePat, Nombres)
           SELECT CONCAT('{id}', Id_Dia), '{id}', '001', Id_Dia, MD5(Id_Dia), 'COMENSAL'
             FROM prg_calendario LIMIT {diners})",
        R"(INSERT INTO com_comensal_set_serv (Id_Registro, Id_Comensal, Id_Servicio, Porc_subv, Estado)
           SELECT CONCAT(c.Id_Registro, RIGHT(v.Id_Item, 1)), c.Id_Registro, v.Id_Servicio, 60, 1
             FROM com_comensales_cllientes c, log_item_servicio v WHERE c.Id_Cliente = '{id}')",
        "INSERT INTO com_venta_cab (Id_Venta, Id_Local, Estado) VALUES ('{id}', '{id}', 1)",
        R"(INSERT INTO com_venta_det (Id_Registro, Id_Local, Id_Venta, Id_Comensal, Id_Item, Cantidad, PrecUnit,
                                      SubTotal, Impuesto, Total, Subsidio, Fecha, IdDia, Id_MPago, Estado)
           SELECT prg_id_de_local('{id}', ROW_NUMBER() OVER (ORDER BY d.Fecha, v.Id_Item)), 'LC001', '{id}',
                  c.Id_Registro, v.Id_Item, 1, 12, 10.17, 1.83, 12, 1, d.Fecha, d.Id_Dia, '002', 1
             FROM com_comensales_cllientes c, prg_calendario d, log_item_servicio v
            WHERE c.Id_Cliente = '{id}' AND v.Id_Item IN ('00001', '00002')
              AND d.Fecha BETWEEN CURDATE() - INTERVAL 25 DAY AND CURDATE() - INTERVAL 1 DAY)",
    };
    for (QString statement : statements)
        sql(statement.replace("{id}", id).replace("{diners}", QString::number(diners)));
}

/// From "Calcular" to the stored settlement, whose id it gives.
QString settle(const QString& id_cliente, int lines)
{
    const calculo_de_liquidacion calculo(id_cliente, first_day, last_day, {"00001", "00002"});
    require(calculo.lineas().size() == lines && !calculo.por_comensal().empty(), "calculating");
    const action_result answer = operaciones::registra_liquidacion(calculo.texto());
    require(bool(answer), "registering the settlement");
    return answer.id("Id_Liquidacion");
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
    add_client("90001", 100);
    add_client("90002", 1000);

    QString id;
    const auto forget = [] {
        sql("DELETE FROM ope_liquida_det");
        sql("DELETE FROM ope_liquida_cab");
    };
    const double small = cost([&] { settle("90001", 5'000); }, 5, forget);
    const double large = cost([&] { id = settle("90002", 50'000); }, 3, forget);
    report("A settlement of 50,000 lines, calculated and registered", large, "bare calls", 20'000);
    report("The same, against one of 5,000", large / small, "times", 12);

    silence_desktop();
    report("Its workbook, for 1,000 diners", cost([&] { excel::generar_cuadro_consumo_liquidacion(id); }),
           "bare calls", 10'000);
}

} // namespace morvel::bench
