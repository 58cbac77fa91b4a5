#pragma once

#include "clients/data/finger_gallery.h"

namespace morvel {

/// A screen's hold on the fingerprint reader. Nothing here waits for the reader or needs one: a capture stays
/// pending until a finger is read or it is stopped. A register needs two calls:
///
///     oBio.identificar([this](const std::optional<QString>& id_comensal) { ... });
///     oBio.detener();
class biometria : public aa_clase_base_datos_aa {
public:
    enum class purpose { stop, enrolment, verification };

    /// Reads one finger and answers, once, with its active diner or with nothing.
    void identificar(std::function<void(const std::optional<QString>& id_comensal)> answer);
    void detener() { capturar(purpose::stop); }

    /// A reader that then turns out to be missing shows in `Activado` and `ErrorMsg`.
    bool activar();
    /// Every capture starts afresh.
    void capturar(purpose proposito);
    /// Whether the last verification read matched that stored template.
    bool verificar(const QByteArray& huella);
    void setestado(int n);

    /// Active without touching any reader.
    bool activarsimulado();
    bool verificarsimulado();

    /// Stores the diner's template, in place of any earlier one.
    [[nodiscard]] static bool grabar_huella(const QString& id_comensal, const QByteArray& huella);

    QString Estado;
    QString ErrorMsg;
    bool Activado = false;
    purpose Proposito = purpose::stop;
    int FeaturesNecesarias = 0;
    /// The template of the last finished enrolment.
    QByteArray RawData;
    bool MostrarImagen = false;

    // What the host screen may offer.
    std::function<void()> LecturaCompletada = [] {};
    std::function<void(const finger_image&)> show_image = [](const finger_image&) {};
    std::function<void()> state_changed = [] {};

private:
    void on_event(const reader_event& event);
    void oncomplete(const reader_event& event);

    std::optional<fingerprint_reader> reader_;
    finger_gallery gallery_;
    std::optional<QString> identified_;
    QByteArray matched_;
};

} // namespace morvel
