#pragma once

#include "testing/screen_test.h"

namespace morvel {

/// With a client of its own, 90001, whose one diner is active and has a lunch setting.
class client_test : public screen_test {
protected:
    client_test()
    {
        sql("INSERT INTO com_clientes VALUES ('90001', 'J', '002', '20900000001', 'ZETA S.A.', '', 1)");
        sql("INSERT INTO com_comensales_cllientes VALUES "
            "('ANA', 'LC001', '90001', 'Z1', '001', '09000001', 'ZAPATA', 'RÍOS', 'ANA', 'F', '1990-05-06')");
        sql("INSERT INTO com_hist_alta_baja_comensal VALUES ('ALTA', 'ANA', '2024-01-01', '1900-01-01', '', "
            "1)");
        sql("INSERT INTO com_comensal_set_serv VALUES "
            "('ALMUERZO', '2024-01-01', '1900-01-01', 'ANA', 'LC0000000000002', 50, 1, 1, 1)");
    }

    /// Presses a button of the client list, on this client.
    void on_client(const QString& button)
    {
        user.run("frm_clientes_listado");
        user.select_row("ZETA S.A.");
        user.press(button);
    }

    void on_diner(const QString& button)
    {
        on_client("Personal  Comensal");
        user.press(button);
    }

    static QStringList settings_of(const QString& id_comensal)
    {
        return sql_rows(
            "SELECT RIGHT(Id_Servicio, 1), Fec_Ini, Fec_Fin, Porc_subv, Cantd_Mx_Sv, ServDieta, Estado "
            "FROM com_comensal_set_serv WHERE Id_Comensal = ? ORDER BY 1, 2",
            {id_comensal});
    }
};

} // namespace morvel
