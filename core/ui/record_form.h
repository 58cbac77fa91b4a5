#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// What every record_form does, whatever its entity.
class record_form_base : public modal_form<> {
protected:
    record_form_base(const QString& table_id, bool is_new);

    bool is_new() const { return accion == "N"; }
    /// The fields, over "Grabar" and any further buttons.
    void set_layout(const part& fields, std::initializer_list<part> more_buttons = {});
    /// "Activo": ticked and locked on a new record.
    chk& active(int& estado);

    /// A field that differs from the stored record, or from the empty one.
    bool holds_unsaved_work() override { return typed_since_opened(); }

    /// What the controls' own checks cannot tell. False, after saying why, stops the save.
    virtual bool before_save() { return true; }
    /// Gives a new record its id.
    virtual bool draw_id() = 0;
    virtual bool store() = 0;
    virtual QString record_id() const = 0;
    virtual QString confirmation() const = 0;

    btn btnGrabar{"&Grabar", "document-save"};

private:
    void save();
};

/// The modal screen of one record: new without an id, else the stored one. "Grabar" runs the checks, draws
/// the id, stores, confirms, writes the audit row and answers the id.
template <entity E>
class record_form : public record_form_base {
protected:
    struct settings {
        /// Names the table in the audit log, and its counter unless `counter` is given.
        QString id_tabla;
        QString counter;
        /// The id begins with the current site's.
        bool site_id = false;
        QString new_caption, edit_caption;
        /// The confirmation; `updated` when that of an edit is another.
        QString saved, updated;
        bool (*insert)(const E&);
        bool (*update)(const E&);
    };

    record_form(settings given, const QString& id)
        : record_form_base(given.id_tabla, id.isEmpty()), oreg(sistema::registro_a_objeto<E>(id)),
          settings_(std::move(given))
    {
        setWindowTitle(is_new() ? settings_.new_caption : settings_.edit_caption);
    }

    bool prepare() override { return is_new() || oreg.Valido || refuse("No se pudo leer el registro"); }

    bool draw_id() override
    {
        // Refused later, the record would leave its id unused.
        if (!mysql::storable(E::table.arguments_of(oreg)))
            return false;
        const QString& counter = settings_.counter.isEmpty() ? settings_.id_tabla : settings_.counter;
        const auto id =
            settings_.site_id ? sistema::generar_indice_local(counter) : sistema::generar_indice(counter);
        if (id)
            E::table.key().set(oreg, *id);
        return id.has_value();
    }

    bool store() override { return is_new() ? settings_.insert(oreg) : settings_.update(oreg); }
    QString record_id() const override { return E::table.key().get(oreg).text(); }

    QString confirmation() const override
    {
        return is_new() || settings_.updated.isEmpty() ? settings_.saved : settings_.updated;
    }

    E oreg;

private:
    settings settings_;
};

} // namespace morvel
