/*
 * Turns the events of a fingerprint reader into a status text, a captured print or an identified
 * person, and tells the host through callbacks. A capture first activates the reader if needed,
 * then stops what was running and starts an enrolment or a search in the gallery. The result is
 * stored before LecturaCompletada runs, so the host can read it there.
 */
#include "clients/data/biometria.h"

#include "core/system/public_objects.h"

namespace morvel {
namespace {

// Starts at 1 and must keep the order of the texts in setestado, which looks them up at n - 1.
enum state { completed = 1, disconnected, connected, finger_touch, finger_gone, sample_quality };

} // namespace

void biometria::identificar(std::function<void(const std::optional<QString>&)> answer)
{
    // Replaces the host's own callback, and does so before the capture starts. The answer receives
    // a temporary copy, which a new capture cannot change under it.
    LecturaCompletada = [this, answer = std::move(answer)] { answer(std::optional(identified_)); };
    capturar(purpose::verification);
}

bool biometria::activar()
{
    ErrorMsg.clear();
    if (!reader_)
        reader_.emplace([this](const reader_event& event) { on_event(event); });
    return Activado = true;
}

void biometria::capturar(purpose proposito)
{
    if (!Activado)
        activar();
    Proposito = proposito;
    FeaturesNecesarias = 0;
    // In simulated mode Activado is true without a reader, so nothing is started.
    if (!reader_)
        return;
    reader_->stop();
    if (proposito == purpose::enrolment)
        reader_->enrol();
    else if (proposito == purpose::verification && gallery_.refresh())
        reader_->identify(gallery_.templates());
}

bool biometria::verificar(const QByteArray& huella)
{
    ErrorMsg.clear();
    // The match must not be empty, or an empty print would pass when no search has found anyone.
    // The bytes must be identical; no likeness is measured.
    return !matched_.isEmpty() && huella == matched_;
}

void biometria::setestado(int n)
{
    static const QStringList states = {
        "Lectura completada", "Lector desconectado", "Lector conectado - coloque el dedo",
        "Dedo en lector",     "Dedo retirado",       "Calidad de la muestra verificada"};
    Estado = states.value(n - 1, "Estado desconocido");
    state_changed();
}

void biometria::on_event(const reader_event& event)
{
    switch (event.what) {
    case reader_event::listening: activar(); return setestado(connected);
    case reader_event::finger_on: return setestado(finger_touch);
    case reader_event::finger_off: return setestado(finger_gone);
    case reader_event::enrolled:
    case reader_event::searched: return oncomplete(event);
    // The reader object is kept, so a later listening event can activate it again and clear the
    // error.
    case reader_event::unavailable:
        Activado = false;
        ErrorMsg = "Activar: " + event.reason;
        FeaturesNecesarias = 0;
        return setestado(disconnected);
    case reader_event::sample:
        if (Proposito == purpose::enrolment)
            FeaturesNecesarias = event.samples_left;
        if (MostrarImagen && !event.image.grey.isEmpty())
            show_image(event.image);
        return setestado(sample_quality);
    }
}

void biometria::oncomplete(const reader_event& event)
{
    if (event.what == reader_event::enrolled) {
        RawData = event.made;
    } else {
        // A negative match means nobody was found. Otherwise it is a position that must mean the
        // same person in id_comensal and in templates.
        identified_ = event.match < 0 ? std::nullopt : std::optional(gallery_.id_comensal(event.match));
        matched_ = gallery_.templates().value(event.match).bytes();
    }
    setestado(completed);
    // A copy, since the host may start the next capture from it.
    const auto tell_host = LecturaCompletada;
    tell_host();
}

bool biometria::activarsimulado()
{
    reader_.reset();
    Estado = "Modo simulado activo";
    return Activado = true;
}

bool biometria::verificarsimulado()
{
    ErrorMsg = "Verificación simulada sin lector";
    return false;
}

bool biometria::grabar_huella(const QString& id_comensal, const QByteArray& huella)
{
    return write("com_insertar_huella_comensal", id_comensal, oUser.Id_User, huella);
}

} // namespace morvel
