#pragma once

#include "core/ui/frm_base.h"
#include "pos/data/consumo_rapido.h"

namespace morvel {

/// Serves one meal service to a queue: an identifier and "Registrar" for each diner.
class frm_regconsumo_rapido : public frm_base {
public:
    frm_regconsumo_rapido(const QString& id_caja, const QString& id_item, int copias = 0);

private:
    enum class modo { documento, fotocheck, huella, id };

    bool prepare() override;
    /// A diner found and not yet registered.
    bool holds_unsaved_work() override { return comensal_.has_value(); }
    btn& mode_button(modo cual, const QString& picture, const QString& tip);
    void elegir_modo(modo cual);
    void pedir(const QString& etiqueta, int ancho);
    void pedir_documento();
    bool buscar();
    void mostrar(const std::optional<comensal_en_caja>& comensal);
    void registrar();

    bool complete_;
    int copias_;
    consumo_rapido servicio_;
    result_set documentos_;
    modo modo_ = modo::documento;
    std::optional<comensal_en_caja> comensal_;

    QMap<modo, btn*> modos_;
    etiqueta etiqueta_;
    cmb tipo_doc_;
    txt valor_;
    edt nombres_;
};

} // namespace morvel
