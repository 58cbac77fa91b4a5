#include "billing/data/calculo_de_liquidacion.h"

#include "billing/data/operaciones.h"

#include <QHash>

namespace morvel {

calculo_de_liquidacion::calculo_de_liquidacion(const QString& id_cliente, QDate desde, QDate hasta,
                                               const QStringList& items)
    : id_cliente_(id_cliente), desde_(desde), hasta_(hasta),
      lineas_(operaciones::obtener_items_x_liquidar(id_cliente, desde, hasta, items))
{
}

result_set calculo_de_liquidacion::por_comensal() const
{
    // Each diner in the order of its first line, with the sums of all its lines.
    QHash<QString, qsizetype> position;
    QList<std::pair<value, std::array<decimal, importes.size()>>> diners;
    for (const record& line : lineas_) {
        auto at = position.constFind(line.text("Id_Comensal"));
        if (at == position.cend()) {
            at = position.insert(line.text("Id_Comensal"), diners.size());
            diners.append({line["Apenom_Comensal"], {}});
        }
        for (auto sum = diners[*at].second.begin(); const char* column : importes)
            *sum++ += line.number(column);
    }

    result_set rows(QStringList{"Apenom_Comensal"} + QStringList(importes.begin(), importes.end()));
    for (const auto& [name, sums] : diners)
        rows.append(QList<value>{name} + QList<value>(sums.begin(), sums.end()));
    return rows;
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
