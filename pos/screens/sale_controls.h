#pragma once

#include "pos/data/cobro_de_venta.h"
#include "security/screens/code_lookups.h"

namespace morvel {

/// A button of a site's panel, captioned with its label.
class btnitm : public btn {
public:
    explicit btnitm(const QString& etiqueta = {});

    void show_label(const QString& etiqueta) { set_plain_caption(etiqueta, 11); }
    /// Its full width, which a panel on a small screen narrows.
    QSize sizeHint() const override { return maximumSize(); }
};

/// The current site's panel of items that sell with one press.
class cntbotonera : public cnt {
public:
    explicit cntbotonera(const std::function<void(const QString& id_item)>& click_botonera);
};

/// The meal-service items of the current site.
class cmbitmsvrap : public cmb {
public:
    cmbitmsvrap();
};

/// What a sale gets at checkout: the kind of document, its series, and how many copies are printed.
class cntselcomprob : public cnt {
public:
    cntselcomprob();

    /// At a site that prints no tickets the control stays disabled, with no series and no copies.
    void set_control(const QString& id_local);

    QString id_serie() const { return CmbSeries.value(); }
    /// Whether the chosen series issues an electronic document.
    bool emitir() const { return qDocEmis.find("Id_Serie", id_serie()).flag("DocEmi"); }
    int copias() const { return SnpCp.value(); }

private:
    result_set qDocEmis;
    cmb CmbDocs, CmbSeries;
    spn SnpCp{0, 9};
};

/// One method's line in a collection, bound to that payment.
class cntmpago : public cnt {
public:
    explicit cntmpago(cobro_de_venta::pago& pago);

    /// The titles above a column of lines.
    static part titles();
    void focus_on(decltype(cobro_de_venta::falta::campo) campo);

private:
    txt txtMedio;
    txtmonto txtMonto{"99,999.99"};
    cnttabsnt CntEntidad{"SNT15"};
    txt TxtCodOpera;
};

} // namespace morvel
