#pragma once

#include "core/db/aa_clase_base_datos_aa.h"

namespace morvel {

class workbook;

/// What every diner of an upload gets of one food service.
struct service_choice {
    QString Id_Servicio;
    QString Desc_Larga;
    int Activar = 0;
    int Cantidad = 1;
    decimal Porcentaje = 100;
};

/// Loads a client's diners from a workbook, whose name begins with the client's id.
class diner_upload : public aa_clase_base_datos_aa {
public:
    using progress_report = std::function<void(const QString& action, qsizetype done, qsizetype total)>;

    /// Makes today's empty workbook of the client and gives its path.
    static std::optional<QString> create_workbook(const com_clientes& cliente);

    /// The services that have an item, none of them selected.
    [[nodiscard]] bool load_services();

    /// False, after saying why, when it did not get to the end of the file.
    [[nodiscard]] bool process(const progress_report& progress);
    /// Fila, Tipo, Numero, ApePat, ApeMat, Nombres, Sexo, Nacimiento and Motivo: a row once for each reason.
    result_set refused_rows() const { return refused_.sorted_by("Fila"); }

    QString archivo;
    QDate alta;
    QList<service_choice> servicios;

private:
    struct sheet_row {
        int number;
        /// Columns A to G, as they are in the sheet.
        QList<value> cells;
        com_comensales_cllientes diner;
    };

    QString id_cliente() const;
    bool passes_checks() const;
    QList<sheet_row> verified_rows(const workbook& book, const result_set& tipos,
                                   const progress_report& progress);
    bool store(const QList<sheet_row>& rows, const progress_report& progress);
    void refuse_row(const sheet_row& row, const QString& reason);

    result_set refused_;
};

} // namespace morvel
