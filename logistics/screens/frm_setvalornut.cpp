/*
 * Splits a text at its bars into a name and four whole numbers, lets the numbers be edited and
 * answers them joined again.
 */
#include "logistics/screens/frm_setvalornut.h"

namespace morvel {

frm_setvalornut::frm_setvalornut(const QString& rango) : modal_form("Actualziar Rango de Valores")
{
    const auto limit = [&](int at) -> part {
        constexpr int largest = 9'999'999;
        // Section 0 is the name, so limit 0 comes from section 1: "X|1|2|3|4" fills limits_ with
        // 1, 2, 3 and 4.
        limits_[at] = value(rango.section(u'|', at + 1, at + 1)).integer();
        return number(limits_[at], -largest, largest);
    };
    // The answer leaves the name out, as in "1|2|3|4".
    const auto update = [this] {
        QStringList texts;
        for (const int each : limits_)
            texts += QString::number(each);
        finish(texts.join(u'|'));
    };
    set_layout(vbox{form{
                        {"Nutriente", shown(rango.section(u'|', 0, 0))},
                        {"Bajo", limit(0)},
                        {"Medio", limit(1)},
                        {"Objetivo", limit(2)},
                        {"Alto", limit(3)},
                    },
                    buttons({button("&Actualziar", "dialog-ok", update).primary()})});
}

} // namespace morvel
