#include "billing/data/calculo_de_liquidacion.h"

#include "billing/data/operaciones.h"

namespace morvel {

calculo_de_liquidacion::calculo_de_liquidacion(const QString& id_cliente, QDate desde, QDate hasta,
                                               const QStringList& items)
    : id_cliente_(id_cliente), desde_(desde), hasta_(hasta),
      lineas_(operaciones::obtener_items_x_liquidar(id_cliente, desde, hasta, items))
{
}

result_set calculo_de_liquidacion::por_comensal() const
{
    QMap<QString, std::array<decimal, importes.size()>> sums;
    for (const record& line : lineas_)
        for (auto sum = sums[line.text("Id_Comensal")].begin(); const char* column : importes)
            *sum++ += line.number(column);

    result_set diners(QStringList{"Apenom_Comensal"} + QStringList(importes.begin(), importes.end()));
    for (const record& diner : lineas_.distinct("Id_Comensal")) {
        const auto& own = sums[diner.text("Id_Comensal")];
        diners.append(QList<value>{diner["Apenom_Comensal"]} + QList<value>(own.begin(), own.end()));
    }
    return diners;
}

document_text calculo_de_liquidacion::texto() const
{
    document_text text;
    text.add({"CL", oLoc.Id_Local, oUser.Id_User, id_cliente_, desde_, hasta_});
    for (const record& line : lineas_) {
        const auto amount = [&](int n) { return line.number(importes[n]).rounded(2); };
        text.add({"DL", line["Id_Registro"], line["Id_Comensal"], amount(0), amount(1), amount(2), amount(3),
                  amount(4), amount(5)});
    }
    return text;
}

} // namespace morvel
