#pragma once

#include "pos/data/venta_en_curso.h"

namespace morvel {

/// Serves one meal to each diner of a queue, paid whole by the subsidy method.
class consumo_rapido {
public:
    consumo_rapido(QString id_caja, itmvta item) : id_caja_(std::move(id_caja)), item_(std::move(item)) {}

    const itmvta& item() const { return item_; }
    /// The id of the collected sale; nothing, after a message, when it was refused. When only the collection
    /// was, serving the same diner next collects that same sale, or registers a new one if it was annulled.
    std::optional<QString> servir(const comensal_en_caja& comensal, const dish_picker& elegir_platos = {});

private:
    bool preparar(const comensal_en_caja& comensal, const dish_picker& elegir_platos);

    QString id_caja_;
    itmvta item_;
    std::optional<venta_en_curso> sin_cobrar_;
};

} // namespace morvel
