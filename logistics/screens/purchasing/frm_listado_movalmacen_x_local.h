#pragma once

#include "logistics/screens/purchasing/site_list.h"

namespace morvel {

/// A site's warehouse notes. Those of purchases can be printed again.
class frm_listado_movalmacen_x_local : public site_list {
public:
    frm_listado_movalmacen_x_local();
};

} // namespace morvel
