/*
 * Lays out a picture above texts read from oSet once, at construction, so the parameters must have
 * been loaded before, as main_window does after the log-in.
 */
#include "app/frm_acercade.h"

namespace morvel {

frm_acercade::frm_acercade() : frm_base("Acerca de ")
{
    const QString empresa =
        "R.U.C.: " + oSet.text("PRG07") + '\n' + oSet.text("PRG08") + '\n' + oSet.text("PRG09");
    set_layout(vbox{make<imagen>("fondo_acerca.png", QSize(480, 200)),
                    label(oSet.text("PRG01") + " - " + oSet.text("PRG02")).heading(),
                    label(empresa).wrapped(480), label(oSet.text("PRG04")).note(),
                    label(oSet.text("PRG05")).note(), label(oSet.text("PRG06")).note()});
}

} // namespace morvel
