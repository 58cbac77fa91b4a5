#pragma once

#include "core/ui/frm_base.h"

#include <QTimer>

namespace morvel {

/// The splash window: its picture grows to full size, stays a moment, and the window closes.
class frm_inicio : public frm_base {
public:
    frm_inicio();

private:
    void tick();
    void paintEvent(QPaintEvent* event) override;

    QTimer timer_;
    QSize picture_{400, 170};
    int ticks_ = 0;
    int waited_ = 0;
};

} // namespace morvel
