/*
 * Declares the requirement list, whose three private methods serve the buttons set up in its
 * constructor.
 */
#pragma once

#include "logistics/screens/purchasing/site_list.h"

namespace morvel {

class frm_requerimiento_compra_listado : public site_list {
public:
    frm_requerimiento_compra_listado();

private:
    void open(const QString& id_requerimiento);
    void edit();
    void terminate();
};

} // namespace morvel
