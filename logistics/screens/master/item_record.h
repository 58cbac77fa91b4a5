#pragma once

#include "core/ui/lookups.h"
#include "core/ui/record_form.h"

namespace morvel {

class frm_items_datos : public record_form<log_items> {
public:
    explicit frm_items_datos(const QString& id);

private:
    part units();
    part traits();

    static inline const lookup_source unit_source{"LOG01", "Id_UndMedida", "Desc_Larga"};
    cnttabla compra_{unit_source}, consumo_{unit_source};
    txtmonto factor_{"999,999.9999"};
};

/// The nutrients in a base quantity of an item.
class frm_valnutricionalxitem : public frm_base {
public:
    explicit frm_valnutricionalxitem(const QString& id_item);

private:
    bool prepare() override { return item_.Valido; }
    bool holds_unsaved_work() override { return typed_since_opened(); }
    void save();

    log_items item_;
};

/// The long name of the item's consumption unit.
QString consumption_unit(const log_items& item);

} // namespace morvel
