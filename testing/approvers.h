#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace morvel {

/// A user named in a direct call as the one who allowed an action, and the refusal that names them.
struct false_approver {
    QString id_user;
    QString refusal;
};

/// The users of the demo company who must not allow an action guarded by the attribute: CAJERA, who holds
/// nothing; AUXILIAR, a user added to hold every other attribute; SUPERVISORA, made to hold it and no longer
/// active; and an id that is nobody's.
QList<false_approver> false_approvers(const QString& id_atributo);

/// The same for an action of a position: CAJERA's position may do others, AUXILIAR's every other one, and
/// SUPERVISORA's this one, but she is no longer active.
QList<false_approver> false_performers(const QString& id_accion);

} // namespace morvel
