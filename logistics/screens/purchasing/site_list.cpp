/*
 * Keeps a grid filled with one site's rows through the query handed over in settings; choosing
 * another site reads them again, which only the office can do.
 */
#include "logistics/screens/purchasing/site_list.h"

namespace morvel {

// given is moved last, after the base and the grid have read it, because settings_ is declared
// last.
site_list::site_list(settings given)
    : frm_base(given.caption), grid(given.columns), settings_(std::move(given))
{
    local.read_only(!at_office()).on_change([this] { reload(); });
}

void site_list::set_commands(std::initializer_list<part> commands)
{
    set_layout(vbox{form{{"Seleccione Local", local}}, grid.lines(14), buttons(commands)});
}

bool site_list::prepare()
{
    if (!at_office())
        local.set_value(oLoc.Id_Local);
    reload();
    return true;
}

void site_list::reload(const QString& id)
{
    if (local.empty())
        grid.clear_rows();
    else
        grid.set_rows(settings_.rows(local.value()), settings_.key, id);
}

} // namespace morvel
