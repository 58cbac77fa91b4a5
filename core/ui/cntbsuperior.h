#pragma once

#include "core/ui/buttons.h"
#include "core/ui/layout.h"
#include "core/ui/mensistema.h"

#include <QTimer>

namespace morvel {

/// The top bar: who is working, in which session, where and on which database; the clock; and the user's
/// quick-access buttons.
class cntbsuperior : public cnt {
public:
    explicit cntbsuperior(const command_runner& run);

private:
    void show_time();

    etiqueta LbReloj, LbFecha;
    QTimer Crono1;
};

} // namespace morvel
