/*
 * Runs on a 20 ms timer, where tick changes the picture's size and paintEvent draws it centred at
 * that size.
 */
#include "app/frm_inicio.h"

#include "core/ui/pictures.h"

#include <QPainter>

namespace morvel {
namespace {

constexpr QSize full_size(600, 250);
// From 400x170, 40 steps reach 600x250 in both directions at once, on tick 59. The 75th tick at
// full size is tick 133, after about 2.7 seconds.
constexpr QSize growth(5, 2);
constexpr int still_ticks = 20;
constexpr int final_ticks = 75;

} // namespace

frm_inicio::frm_inicio() : frm_base("")
{
    remove_close_box();
    setWindowFlag(Qt::FramelessWindowHint);
    setFixedSize(full_size);
    timer_.callOnTimeout([this] { tick(); });
    timer_.start(20);
}

void frm_inicio::tick()
{
    if (++ticks_ < still_ticks)
        return;
    picture_ = (picture_ + growth).boundedTo(full_size);
    update();
    if (picture_ == full_size && ++waited_ == final_ticks) {
        timer_.stop();
        accept();
    }
}

void frm_inicio::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor("#0d4f57"));
    QRect place({}, picture_);
    place.moveCenter(rect().center());
    load_icon("morvelinicio.jpg").paint(&painter, place);
}

} // namespace morvel
