/*
 * Declares the requirement editor and the dialog that adds one line to it. The editor keeps all
 * its data in requirement_, and the dialog only answers a line for it.
 */
#pragma once

#include "core/ui/lookups.h"
#include "logistics/data/requirement.h"
#include "logistics/screens/purchasing/item_choice.h"

namespace morvel {

/// A new requirement of that site, or the stored one; answers its id once saved.
class frm_requerimiento_compra : public modal_form<> {
public:
    frm_requerimiento_compra(const QString& id_local, const QString& id_requerimiento = {});

private:
    bool prepare() override;
    bool holds_unsaved_work() override { return typed_since_opened(); }
    void state_header_rules();
    part commands();
    // Type E is the one type without a period; an unset type counts as having none either.
    bool has_period() const { return !tipo_.empty() && tipo_.value() != "E"; }
    bool accepts_attention_date() const;
    QString requester() const;

    void add_item();
    void add_programming();
    void remove_item(const record& line);
    void save();

    requirement requirement_;
    cnttabla local_{sites()};
    cmb tipo_{{{"PROGRAMADO", "P"}, {"COMPLEMENTARIO", "C"}, {"EXTRAORDINARIO", "E"}}};
    txtfecha emision_, desde_, hasta_, atencion_;
    grd grid_;
};

class frm_add_item_requerimiento : public modal_form<requirement_line> {
public:
    frm_add_item_requerimiento();

private:
    void show_item(const log_items& item);
    void add();

    // The handler uses fields declared further down. That works because item_box only stores it
    // while being built and first calls it when an item is loaded.
    item_box item_{[this](const log_items& item) { show_item(item); }};
    edt descripcion_;
    cmb unidad_;
    txtmonto cantidad_{"9,999,999.999999"};
};

} // namespace morvel
