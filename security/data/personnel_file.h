#pragma once

#include "security/data/rechum.h"

namespace morvel {

/// The changes to a person's contracts and documents. Each holds the person's lock and checks again what the
/// screen saw, stores all or nothing, and says why when it does not.
class personnel_file : public aa_clase_base_datos_aa {
public:
    /// Refuses while the person has an active contract.
    [[nodiscard]] static bool add_contract(const rhs_contratos& contrato);
    [[nodiscard]] static bool end_contract(const QString& id_contrato, QDate last_day,
                                           const QString& id_motivo);

    /// Stores the document as the current one of its type, with the file at that path, if any. It answers "N"
    /// for the first of the type, "R" when it closed the current one, and "A" when it follows a closed one.
    static std::optional<QString> add_document(rhs_doc_adjuntos documento, const QString& path);

private:
    static bool lock_person(const QString& id_personal);
    static bool attach_file(const rhs_doc_adjuntos& documento, const QString& path);
};

} // namespace morvel
