#pragma once

#include "core/system/sistema.h"

namespace morvel {

/// The exports: each fills a copy of its template and hands it to the desktop's spreadsheet program.
class excel : public aa_clase_base_datos_aa {
public:
    /// Every sale line of a register.
    static void ventas_en_caja(const QString& id_caja);
    /// A site's servings of one item, by day and half hour.
    static void consumo_item_x_franja_hora(const QString& id_local, const QString& id_item, QDate desde,
                                           QDate hasta);
    static void consumos_detalle_x_local_periodo(const QString& id_local, const QString& id_cliente,
                                                 QDate desde, QDate hasta);
    /// A row for each diner of a settlement, and a quantity and an amount for each day and service.
    static void generar_cuadro_consumo_liquidacion(const QString& id_liquidacion);

private:
    static void show_percentage(progress_note& note, const QString& text, qsizetype done, qsizetype total)
    {
        note.show(text + (decimal(done * 100) / total).text(2) + '%', done, total);
    }
};

} // namespace morvel
