/*
 * Reads a requirement's pending lines once and keeps the decisions apart from them, by
 * Id_Registro, until text() sends them. rows() lays the decisions over the pending lines, and the
 * two bulk approvals work from those rows, so they start from quantities rounded to 4 decimals.
 */
#include "logistics/data/requirement_approval.h"

namespace morvel {

requirement_approval::requirement_approval(const QString& id_local, const QString& id_requerimiento)
    : pending_(logistica::datos_requerimientos_x_aprobar(oLoc.Id_Local, id_local)
                   .where("Id_Requerimiento", id_requerimiento))
{
}

result_set requirement_approval::rows() const
{
    result_set rows(
        {"Sel", "Desc_Item", "Desc_UMedida", "Solic", "StLocal", "StPrinc", "Aprobado", "Id_Registro"});
    for (const record& line : pending_) {
        const QString id = line.text("Id_Registro");
        const auto quantity = [&](const char* column) { return line.number(column).rounded(4); };
        // A line decided at 0 shows as not selected, yet it counts as decided. Without a decision,
        // Aprobado shows the stored Cantd_Aprobada.
        rows.append({int(decided_.value(id) > 0), line["Desc_Item"], line["Desc_UMedida"],
                     quantity("Cant_Solic"), quantity("Stock_Local"), quantity("Stock_Principal"),
                     decided_.value(id, quantity("Cantd_Aprobada")), id});
    }
    return rows;
}

void requirement_approval::approve_rest()
{
    for (const record& line : rows())
        if (!decided_.contains(line.text("Id_Registro")))
            decide(line.text("Id_Registro"), line.number("Solic"));
}

void requirement_approval::approve_shortfalls()
{
    for (const record& line : rows()) {
        // Asking 10 with stocks of 3 and 2 gives 5; asking 4 gives -1, raised to 0. Unlike
        // approve_rest(), this replaces decisions already taken.
        const decimal shortfall = line.number("Solic") - line.number("StLocal") - line.number("StPrinc");
        decide(line.text("Id_Registro"), std::max(shortfall, decimal(0)));
    }
}

document_text requirement_approval::text(bool finishes) const
{
    document_text text;
    text.add({header().text("Id_Requerimiento"), finishes ? "S" : "N"});
    for (const record& line : pending_)
        if (const QString id = line.text("Id_Registro"); decided_.contains(id))
            text.add({id, decided_[id].rounded(6), oUser.Id_User});
    return text;
}

} // namespace morvel
