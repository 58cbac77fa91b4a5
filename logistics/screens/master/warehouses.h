/*
 * Declares the list and edit form for warehouses, and the same pair for the types of warehouse
 * movement. Each form takes the id of the record it works on.
 */
#pragma once

#include "core/ui/catalogue_list.h"
#include "core/ui/record_form.h"

namespace morvel {

class frm_almacenes_listado : public catalogue_list {
public:
    frm_almacenes_listado();
};

class frm_almacenes_datos : public record_form<log_almacenes> {
public:
    explicit frm_almacenes_datos(const QString& id);
};

/// The types of warehouse movement.
class frm_movalmacen_listado : public catalogue_list {
public:
    frm_movalmacen_listado();
};

class frm_movalmacen_datos : public record_form<log_movimientos> {
public:
    explicit frm_movalmacen_datos(const QString& id);
};

} // namespace morvel
