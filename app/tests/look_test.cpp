/*
 * Opens a modal screen with one date box, triggers the first action of that box and checks that
 * the table inside the calendar it brings up has room for all its rows.
 */
#include "testing/screen_test.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QTableView>

namespace morvel {
namespace {

class date_screen : public frm_base {
public:
    date_screen() { set_layout(form{{"Fecha", date(fecha_)}}); }

private:
    QDate fecha_;
};

using look = screen_test;

TEST_F(look, a_date_box_opens_a_calendar_that_shows_every_week_whole)
{
    user.start([] { show_modal<date_screen>(); });
    user.start([this] { user.find("Fecha").actions().constFirst()->trigger(); });
    const QTableView* days = nullptr;
    for (const QWidget* each : QApplication::topLevelWidgets())
        if (const auto* calendar = each->findChild<const QCalendarWidget*>(); calendar && each->isVisible())
            days = calendar->findChild<const QTableView*>();
    ASSERT_TRUE(days);
    // The header's length is the summed height of the rows, so a greater value means that a week
    // is cut or must be scrolled to.
    EXPECT_LE(days->verticalHeader()->length(), days->viewport()->height());
}

} // namespace
} // namespace morvel
