/*
 * Drives the document and buyer controls in one small window, as a user would, and checks that
 * choosing another type of document or emptying the number also clears the buyer's id, so that no
 * document goes to the buyer shown before.
 */
#include "billing/screens/invoicing_controls.h"
#include "testing/screen_test.h"

namespace morvel {
namespace {

struct buyer_host : frm_base {
    // Hands out the address of the buyer's id so that the test can watch it. The pointer is good
    // only while the window is open.
    explicit buyer_host(const QString** id_cliente)
    {
        *id_cliente = &buyer.id_cliente;
        document.on_document([this] { buyer.cargar_doctributario(document.CmbComprobante.value()); });
        set_layout(vbox{document, buyer});
    }

    cntcomprobante document;
    cntcliente buyer;
};

using invoicing_controls = screen_test;

TEST_F(invoicing_controls, the_buyer_is_forgotten_whenever_the_boxes_are_emptied)
{
    sql("UPDATE ctb_series SET Correlativo = 99 WHERE CodSerie = 'F001'");
    const QString* id_cliente = nullptr;
    user.start([&] { show_modal<buyer_host>(&id_cliente); });
    user.choose("Comprobante a Emitir", "FACTURA");
    EXPECT_EQ(user.shown("Serie") + '-' + user.shown("Correlativo"), "F001-00000100");

    user.enter("Num. Documento", "2050000001");
    EXPECT_EQ(user.message(), "El número de RUC debe tener 11 caracteres");
    user.enter("Num. Documento", "20500000016");
    EXPECT_EQ(user.shown("Razón Social"), "TEXTILES DEL SUR S.A.C.");
    EXPECT_EQ(*id_cliente, "00001");
    user.enter("Num. Documento", "");
    EXPECT_EQ(*id_cliente + user.shown("Razón Social") + user.shown("Dirección"), "");

    user.enter("Num. Documento", "20999999990");
    // An unregistered number gives the id "X", and the name can then be typed in.
    EXPECT_EQ(*id_cliente, "X");
    user.type("Razón Social", "nueva s.a.");
    user.choose("Comprobante a Emitir", "BOLETA");
    EXPECT_EQ(*id_cliente + user.shown("Razón Social"), "");
    EXPECT_FALSE(user.enabled("Num. Documento"));
}

} // namespace
} // namespace morvel
