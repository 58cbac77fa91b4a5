/*
 * Declares two screens that work on one person's id: one shows the attached documents by type with
 * the texts of a row, the other is a record form that adds an attachment. In both, prepare() fails
 * when the id is empty.
 */
#pragma once

#include "core/ui/record_form.h"
#include "security/screens/code_lookups.h"

namespace morvel {

/// A person's documents, by type.
class frm_docanexo_rhs : public frm_base {
public:
    explicit frm_docanexo_rhs(const QString& id_personal);

private:
    // The id is tested first, so the documents are never read without a person.
    bool prepare() override { return !id_personal_.isEmpty() && load(); }
    /// Reads them again and makes that one current.
    bool load(const QString& id_registro = {});
    void show_type(const QString& id_registro = {});
    void show_texts(const record& row);

    QString id_personal_;
    result_set documents_;
    edt person_, caracteristica_, anotacion_;
    lst types_;
    grd grid_;
};

class frm_add_adjuntar_doc_personal : public record_form<rhs_doc_adjuntos> {
public:
    explicit frm_add_adjuntar_doc_personal(const QString& id_personal);

private:
    bool prepare() override { return !oreg.Id_Personal.isEmpty(); }
    bool store() override;
    part details();
    void start_over();

    cnttcomun type_{"RHS06"};
    txt code_;
    cntselfile file_{oSet.text("RHS02")};
};

} // namespace morvel
