#include "core/ui/cntbsuperior.h"

#include <QPainter>
#include <QStyle>
#include <QTime>

namespace morvel {
namespace {

constexpr int most_buttons = 99;

/// Lines that end in "…" where a small screen leaves them less than their width.
class panel_text : public etiqueta {
public:
    explicit panel_text(const QString& text) : etiqueta(text) { setMinimumWidth(sizeHint().width() * 2 / 3); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStringList lines = text().split(u'\n');
        for (QString& line : lines)
            line = fontMetrics().elidedText(line, Qt::ElideRight, contentsRect().width());
        QPainter painter(this);
        style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(),
                              lines.join(u'\n'), foregroundRole());
    }
};

/// A picture and two lines, with room after them that a small screen takes back first. Where it must, the
/// lines of the panels that yield end in "…" next, in their turns, and only then those of the others.
QList<part> panel(const QString& name, const QString& picture, const QString& text,
                  std::optional<int> yielding_turn = {})
{
    const part lines = (new panel_text(text))->named(name);
    return {*new imagen(picture, {24, 24}), yielding_turn ? yielding(lines, *yielding_turn) : lines,
            grow(room(22))};
}

part btnbarra(const record& option, const command_runner& run)
{
    const QString icono = option.text("Icono"), comando = option.text("Comando");
    auto* button = new btnimg(icono.isEmpty() ? "IconSistema.ico" : icono,
                              plain_prompt(option.text("Texto_Mostrar")), 31);
    button->setFocusPolicy(Qt::NoFocus);
    return button->on_click([run, comando, acceso = option.integer("Acceso")] {
        if (!comando.isEmpty() && (acceso != 0 || refuse("El usuario actual no tiene acceso a esta opción")))
            run(comando);
    });
}

} // namespace

cntbsuperior::cntbsuperior(const command_runner& run)
{
    const bool nube = oConexion.conexion() == cnxmysql::server::nube;
    // The session and the site are what a cashier reads; the user's title gives way first, and then the
    // database's description.
    const hbox panels(
        panel("Usuario", "barra_user.png", oUser.User_Nombre + '\n' + oUser.Desc_Larga, 0) +
        panel("Sesión", "barra_sesion.png", "Id. Sesión\n" + oSesion.Id_Sesion) +
        panel("Local", "barra_local.png",
              at_office() ? oLoc.Desc_Larga : oLoc.Id_Local + '\n' + oLoc.Desc_Larga) +
        panel("Base", "barra_bdatos.png",
              oConexion.in_use().servidor + (nube ? "\nBASE DATOS NUBE" : "\nBASE DE DATOS LOCAL"), 1) +
        QList<part>{spring(), *new imagen("barra_reloj.png", {24, 24}),
                    vbox{LbReloj.heading(), LbFecha.note()}});

    QList<part> shortcuts;
    for (const record& option : mensistema::barra_superior())
        if (shortcuts.size() < most_buttons)
            shortcuts += btnbarra(option, run);

    setObjectName("cntBarra");
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#cntBarra { background: #e3eef0; border-bottom: 1px solid #b5c1c4; }");
    vbox{panels, hbox(shortcuts << spring())}.fill(*this, 8);

    show_time();
    Crono1.callOnTimeout([this] { show_time(); });
    Crono1.start(500);
}

void cntbsuperior::show_time()
{
    LbReloj.setText(QTime::currentTime().toString("HH:mm:ss"));
    LbFecha.setText(date_in_words(today()));
}

} // namespace morvel
