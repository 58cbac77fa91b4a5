#pragma once

#include "logistics/screens/master/suppliers.h"

namespace morvel {

/// The header of a supplier's tax document, filled in order: each field opens the next. Its host checks it.
class cntdocpagar : public cnt {
public:
    /// Keeps the record equal to what is entered.
    explicit cntdocpagar(ctb_docxpagar& documento);

    cnttabla CntDocumento{{"CTB03", "Id_DocTrib", "Desc_Larga", "Recep", "1"}};
    cnttabla CntEmisor{suppliers()};
    cnttabla CntCondPago{{"CTB01", "Id_Condicion", "Desc_Larga"}};
    txt txtSerie, TxtNumero;
    txtfecha TxtFEmision, TxtFVenc;
    txtmonto TxtAfecto{"999,999.9999"}, TxtImpuesto{"999,999.9999"}, TxtTotal{"999,999.9999"};

private:
    void show_due_date();
    void split_total();
};

/// Makes the box take a document's number, which is filled with zeros to eight characters when it is left.
txt& as_document_number(txt& box);

} // namespace morvel
