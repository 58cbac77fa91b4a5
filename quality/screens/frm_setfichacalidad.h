#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// The sheets, the sections of the current one and the criteria of the current section.
class frm_setfichacalidad : public frm_base {
public:
    frm_setfichacalidad();

private:
    bool prepare() override { return load_sheets(); }
    QString sheet() const { return sheets_.current().text("Id_Ficha"); }
    QString section() const { return sections_.current().text("Id_Seccion"); }

    // Each makes that record current, or else the first.
    bool load_sheets(const QString& id = {});
    void load_sections(const QString& id = {});
    void load_criteria(const QString& id = {});

    // Each is for a new record without an id.
    void edit_sheet(const QString& id = {});
    void edit_section(const QString& id = {});
    void edit_criterion(const QString& id = {});

    grd sheets_, sections_, criteria_;
    edt section_text_;
};

} // namespace morvel
