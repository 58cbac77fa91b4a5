#pragma once

#include "core/system/registered_table.h"
#include "core/ui/picker_form.h"

namespace morvel {

/// The active records of a registered table.
class frm_listaregistros : public picker_form {
public:
    explicit frm_listaregistros(const lookup_source& source) : table_(source) {}

private:
    bool prepare() override;

    registered_table table_;
};

/// A box that shows the chosen record, and a button that searches for one. Its value is the record's key.
/// A search first empties it, and runs the change handlers whether or not something was chosen.
class lookup : public field<lookup, QWidget, QString> {
public:
    QString value() const override { return id_registro_; }
    QString description() const { return txtDescripcion.value(); }
    /// False keeps the button from doing anything.
    lookup& before_search(condition allowed) { return allowed_ = std::move(allowed), *this; }

protected:
    explicit lookup(const QString& picture = "buscar.png");

    virtual std::optional<QString> search() = 0;
    virtual QString describe(const QString& id) = 0;

    txt txtDescripcion;

private:
    void show_value(const QString& id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    btnimg Btnimg1;
    QString id_registro_;
    condition allowed_;
};

/// A lookup over a registered table: `cnttabla({"GEN01", "Id_Local", "Desc_Larga", "Tipo_Local", "C"})`.
class cnttabla : public lookup {
public:
    explicit cnttabla(lookup_source given) : source(std::move(given)) {}

    /// The filter may be changed at any time.
    lookup_source source;

private:
    std::optional<QString> search() override { return show_modal<frm_listaregistros>(source); }
    QString describe(const QString& id) override { return registered_table(source).describe(id); }
};

/// The sites, or those of one type.
inline lookup_source sites(const QString& tipo_local = {})
{
    return {"GEN01", "Id_Local", "Desc_Larga", tipo_local.isEmpty() ? "" : "Tipo_Local", tipo_local};
}

/// A list box of every record of a registered table, active or not.
class lstlistado : public lst {
public:
    explicit lstlistado(lookup_source given) : source(std::move(given)) { cargar_lista(); }

    void cargar_lista();

    lookup_source source;
};

/// An identity document: its type, and a number that can be left only empty or with the type's width.
class cntdocidentidad : public cnt {
public:
    /// The types for natural persons ("N"), for legal persons ("J"), or all ("T").
    explicit cntdocidentidad(const QString& tipo_persona = "T");

    cntdocidentidad& bind(QString& id_documento, QString& numero);
    /// Offers other types from now on, and empties the control.
    void set_tipo_persona(const QString& tipo_persona);
    /// Shows a type, with that number.
    void cargar_doc(const QString& id_documento, const QString& numero = {});

    class type_lookup : public cnttabla {
    public:
        type_lookup() : cnttabla({"GEN02", "Id_DocIdentidad", "Desc_Larga"}) {}

        int ancho = 0;

    private:
        QString describe(const QString& id) override;
    };

    type_lookup txtDoc;
    txt TxtNumero;
};

/// A file to attach; its value is the file's path.
class cntselfile : public lookup {
public:
    /// An id of gen_archivos_tipo; its leading zeros may be left out.
    explicit cntselfile(const QString& tipo_archivo = {}) { set_tipo_archivo(tipo_archivo); }

    void set_tipo_archivo(const QString& id_tipo);
    QString tipo_archivo() const { return otipodoc_.Id_Tipo; }

private:
    std::optional<QString> search() override;
    QString describe(const QString& path) override { return path; }

    gen_archivos_tipo otipodoc_;
};

} // namespace morvel
