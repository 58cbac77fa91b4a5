#pragma once

#include "core/db/aa_clase_base_datos_aa.h"
#include "core/platform/fingerprint_reader.h"

namespace morvel {

/// The templates of the active diners, kept from one sale to the next.
class finger_gallery : public aa_clase_base_datos_aa {
public:
    /// Reads only the templates that changed. When that fails, it stays as it was.
    [[nodiscard]] bool refresh();

    QList<finger_template> templates() const;
    /// The diner of that place of templates().
    QString id_comensal(qsizetype place) const { return entries_.value(place).id_comensal; }

private:
    struct entry {
        QString id_comensal;
        /// Changes with the template.
        QString sello;
        finger_template huella;
    };

    static bool load_templates(const QList<entry*>& stale);

    QList<entry> entries_;
};

} // namespace morvel
