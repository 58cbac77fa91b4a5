#include "clients/screens/frm_reghuella.h"

#include "clients/data/diners.h"

namespace morvel {

frm_reghuella::frm_reghuella(const QString& id_comensal) : diner_form("Registro de Huella", id_comensal)
{
    oBio.show_image = [this](const finger_image& sample) { show_sample(sample); };
    oBio.state_changed = [this] { show_state(); };
    oBio.LecturaCompletada = [this] { run_handler([this] { leer_huella_completada(); }); };

    const auto tipo = sistema::registro_a_objeto<gen_docidentidad>(comensal.Id_DocIdent);
    set_layout(
        vbox{hbox{form{{"Id. Comesal", shown(comensal.Id_Registro).chars(18)},
                       {"Doc. Identidad", shown(tipo.Desc_Corta + ": " + comensal.NumDocumento).chars(18)},
                       {"Nombres", shown(names_and_surnames(comensal)).chars(42)},
                       {"Empresa", shown(cliente.RazSocial)},
                       registrada_.read_only()},
                  ImgHuella.keeping_room()},
             hbox{grow(estado_.named("Estado")),
                  button("&Escanear", "fingerprint", [this] { escanear(); }).primary()}});
    ImgHuella.hide();
}

bool frm_reghuella::load()
{
    registrada_.set_value(biometria::registro_a_objeto<com_huellas>(comensal.Id_Registro).Valido);
    return true;
}

void frm_reghuella::escanear()
{
    ImgHuella.set_picture("fingerprint");
    ImgHuella.show();
    oBio.MostrarImagen = true;
    oBio.capturar(biometria::purpose::enrolment);
}

void frm_reghuella::show_sample(const finger_image& sample)
{
    const QImage image(reinterpret_cast<const uchar*>(sample.grey.constData()), sample.width, sample.height,
                       sample.width, QImage::Format_Grayscale8);
    ImgHuella.setPixmap(
        QPixmap::fromImage(image.scaled(ImgHuella.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void frm_reghuella::show_state()
{
    const int left = oBio.FeaturesNecesarias;
    estado_.setText(left > 0 ? QString("Coloque otra vez el mismo dedo. Lecturas pendientes: %1").arg(left)
                             : oBio.Estado);
}

void frm_reghuella::leer_huella_completada()
{
    if (oBio.RawData.isEmpty() || !biometria::grabar_huella(comensal.Id_Registro, oBio.RawData))
        return;
    mensaje("La huella ha sido registrada / actualizada correctamente");
    close();
}

} // namespace morvel
