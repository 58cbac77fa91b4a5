#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// The tax document to issue at the current site: its type, its series and a preview of its number.
class cntcomprobante : public cnt {
public:
    cntcomprobante();

    /// Runs after each choice of a type, and at once when the site's only type is already chosen.
    cntcomprobante& on_document(std::function<void()> handler);

    cmb CmbComprobante, CmbSerie;

private:
    void choose_document();
    void show_next_number();

    txt txtCorrelativo;
    result_set qSeries;
};

/// The buyer of a tax document: a known client, or a new one whose name and address are typed.
class cntcliente : public cnt {
public:
    cntcliente();

    /// Empties the control and offers the identity documents that the type allows; false when there is none.
    bool cargar_doctributario(const QString& id_doctrib);
    /// Looks up the document in the boxes; false when it is incomplete or the read failed.
    bool cargar_datos();

    /// Empty while nobody has been looked up, and "X" for a buyer who is not a client yet.
    QString id_cliente;
    com_clientes ocliente;
    gen_docidentidad odocident;

    cmb CmbDoc;
    txt TxtNumero;
    edt EdtRSocial, EdtDireccion;

private:
    void choose_identity_type();
    bool leave_number();
    void forget_buyer();
};

/// The price lists, one for each site; its value is the site's id.
class cmblistaprecios : public cmb {
public:
    cmblistaprecios();

    /// Runs after each choice, and at once when the only list is already chosen.
    cmblistaprecios& on_list(std::function<void()> handler);
};

} // namespace morvel
