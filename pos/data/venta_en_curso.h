#pragma once

#include "core/base/document_text.h"
#include "core/db/result_set.h"
#include "pos/data/comensal_en_caja.h"
#include "pos/data/itmvta.h"

#include <QMap>

namespace morvel {

/// Asks for the dishes of a meal of that service: their programming ids, or nothing to give the meal up.
using dish_picker = std::function<std::optional<QStringList>(const QString& id_servicio)>;

/// The sale being entered at a register of the current site. A new sale is a new object.
class venta_en_curso {
public:
    struct linea {
        QString Id_Item;
        QString Descripcion;
        int Cantd = 0;
        decimal PUnit;
        int SrvDieta = 0;

        decimal STotal() const { return (PUnit * Cantd).rounded(2); }
    };

    /// The quick registration writes quantities with decimals and no final line end.
    enum class origen { punto_de_venta, registro_rapido };

    explicit venta_en_curso(QString id_caja = {}, origen desde = origen::punto_de_venta)
        : id_caja_(std::move(id_caja)), origen_(desde)
    {
    }

    /// May change while there are lines; the database checks the meals again.
    std::optional<comensal_en_caja> comensal;

    /// There is an active diner, or an unregistered client.
    bool admite_items() const { return comensal && comensal->activo; }
    /// Adds the item, or that much more to its line. False, after a message where one is due, when it may not
    /// be sold to the diner. The picker is asked only for a meal at a site that controls production.
    bool agregar(const itmvta& item, int cantidad = 1, const dish_picker& elegir_platos = {});

    const QList<linea>& lineas() const { return lineas_; }
    /// The lines for a grid: Descripcion, Cantd, STotal, PUnit, Id_Item.
    result_set detalle() const;
    decimal total() const;

    /// Needs a diner.
    document_text texto() const;
    /// The id of the sale to collect; nothing, after a message, when it was not stored. While diner and lines
    /// stay the same it is registered only once, however often the collection is given up, unless that sale
    /// was annulled meanwhile.
    std::optional<QString> registrar();

private:
    struct plato {
        QString Id_Item;
        QString Id_Programacion;
    };

    bool puede_consumir(const itmvta& item) const;
    bool agregar_servicio(const itmvta& item, int cantidad, const dish_picker& elegir_platos);
    void agregar_linea(const itmvta& item, int cantidad, int dieta);

    QString id_caja_;
    origen origen_;
    QList<linea> lineas_;
    QList<plato> platos_;
    /// Sale ids by the text that registered them.
    QMap<QString, QString> registradas_;
};

} // namespace morvel
