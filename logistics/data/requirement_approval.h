#pragma once

#include "logistics/data/purchasing.h"

#include <QHash>

namespace morvel {

/// The office's decisions on the pending lines of one requirement, in the purchase unit, until they are sent.
class requirement_approval {
public:
    requirement_approval(const QString& id_local, const QString& id_requerimiento);

    /// False when the requirement has nothing pending.
    record header() const { return pending_.first(); }
    /// `Sel`, `Desc_Item`, `Desc_UMedida`, `Solic`, `StLocal`, `StPrinc`, `Aprobado` and `Id_Registro`.
    result_set rows() const;
    bool any_decided() const { return !decided_.isEmpty(); }
    bool all_decided() const { return decided_.size() == pending_.size(); }

    void decide(const QString& id_registro, decimal cantidad) { decided_[id_registro] = cantidad; }
    /// Gives the lines not yet decided what they ask for.
    void approve_rest();
    /// Gives every line what the two stocks do not cover.
    void approve_shortfalls();

    /// When it `finishes`, what nobody has decided is not approved; otherwise it stays pending.
    document_text text(bool finishes) const;

private:
    result_set pending_;
    QHash<QString, decimal> decided_;
};

} // namespace morvel
