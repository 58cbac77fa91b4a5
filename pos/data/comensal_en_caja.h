#pragma once

#include "core/entities/entidades.h"

namespace morvel {

/// Who is at the register.
struct comensal_en_caja : com_comensales_cllientes {
    // Each look-up gives nothing, after telling the cashier, when it finds nobody. Among several it takes an
    // active diner of a client that the current site serves.

    static std::optional<comensal_en_caja> por_codigo(const QString& cod_trabajador);
    static std::optional<comensal_en_caja> por_id(const QString& id_comensal);

    /// The quick registration's, to which leading zeros make no difference in a code or an id.
    static std::optional<comensal_en_caja> por_documento(const QString& id_doc, const QString& numero);
    static std::optional<comensal_en_caja> por_fotocheck(const QString& cod_trabajador);
    static std::optional<comensal_en_caja> por_id_con_ceros(const QString& id_comensal);

    /// A passer-by, who may buy anything but meals.
    static comensal_en_caja no_registrado();

    bool registrado() const;
    /// Given names first.
    QString nombre() const;

    /// The diner's employer.
    QString empresa;
    bool activo = false;
};

} // namespace morvel
