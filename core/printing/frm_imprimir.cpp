/*
 * Asks for a printer, a number of copies and whether to preview, and answers with one
 * print_choice. Printer and copies are bound to choice_, while the printer's own options enter it
 * only through set_up_printer().
 */
#include "core/printing/frm_imprimir.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>

namespace morvel {
namespace {

/// The paper is not among them: that is the layout's to choose.
print_options options_set_on(const QPrinter& printer)
{
    // A duplex mode that is not in the map, the automatic one included, comes out as one-sided.
    const QMap<QPrinter::DuplexMode, QString> sides{{QPrinter::DuplexLongSide, "two-sided-long-edge"},
                                                    {QPrinter::DuplexShortSide, "two-sided-short-edge"}};
    return {{"sides", sides.value(printer.duplex(), "one-sided")},
            {"print-color-mode", printer.colorMode() == QPrinter::Color ? "color" : "monochrome"}};
}

} // namespace

frm_imprimir::frm_imprimir() : modal_form("Opciones Impresión")
{
    // Options belong to the printer they were read from, so another choice of printer drops them.
    impresora_.bind(choice_.impresora).chars(36).required("Seleccione impresora").on_change([this] {
        choice_.options.clear();
    });
    configurar_.on_click([this] { set_up_printer(); });
    // A preview goes with one copy: the count goes back to 1 here, and the box stays disabled
    // while the preview is chosen.
    vista_previa_.on_change([this] {
        choice_.vprevia = vista_previa_.isChecked();
        if (choice_.vprevia)
            copias_.set_value(1);
    });
    copias_.bind(choice_.copias).enabled_when([this] { return !choice_.vprevia; });
    set_layout(vbox{captioned("Seleccione Impresora", hbox{grow(impresora_), configurar_}),
                    hbox{vista_previa_, spring(), form{{"Copias", copias_}}},
                    buttons({button("&Imprimir", "document-print", [this] { answer(); }).primary()})});
}

bool frm_imprimir::prepare()
{
    const QStringList names = installed_printers();
    options entries;
    for (const QString& name : names)
        entries += {name, name};
    impresora_.set_options(entries).set_value(default_printer());
    return true;
}

void frm_imprimir::set_up_printer()
{
    if (impresora_.empty())
        return mensaje("Seleccione Impresora");
    QPrinter printer;
    printer.setPrinterName(impresora_.value());
    QPrintDialog setup(&printer, this);
    setup.setWindowTitle("Configurar impresora");
    setup.setOptions({});
    if (const auto* answers = setup.findChild<QDialogButtonBox*>())
        answers->button(QDialogButtonBox::Ok)->setText("&Aceptar");
    // Cancelling leaves both the printer and the options as they were.
    if (setup.exec() != Accepted)
        return;
    // The user may have picked another printer in the setup. Its name goes in before the options,
    // because the printer's on_change empties them.
    impresora_.set_value(printer.printerName());
    choice_.options = options_set_on(printer);
}

void frm_imprimir::answer()
{
    if (passes_checks())
        finish(choice_);
}

} // namespace morvel
