#pragma once

#include "core/printing/layout.h"
#include "core/printing/print_choice.h"

namespace morvel {

class report;

/// Prints a layout of Reportes/ over some rows. A loader is one line:
///
///     return reportes().imprimir(calidad::informe_evaluacion(id), "rptInformeEvalua");
///
/// Nothing prints, and the answer is false, when the rows are a failed query or the printer is not installed.
class reportes {
public:
    enum class printer_type { receipt, ordinary };

    /// Through the print dialog; true also when it is cancelled.
    bool imprimir(const result_set& rows, const QString& layout, const published_values& published = {});
    /// One copy on the receipt printer of the current site, fed and cut.
    bool imprimir_tiketera(const result_set& rows, const QString& layout,
                           const published_values& published = {});

    void reiniciar_configuracion() { *this = {}; }
    void configurar_impresora(const print_choice& choice);
    /// Prints or previews with the settings below.
    bool ejecutar_impresion(const result_set& rows, const QString& layout,
                            const published_values& published = {}) const;

    /// The commands that follow each copy on a receipt printer; false at the first that is not sent.
    bool post_impresion() const;
    bool avanzar_papel(int lineas) const;
    bool corte_completo() const;
    bool enviar_comando(const QByteArray& bytes) const;

    QString impresora;
    int copias = 1;
    bool vprevia = false;
    printer_type tipo_impresora = printer_type::ordinary;
    bool corta_papel = false;
    int saltos_finales = 0;

private:
    bool print_copies(const report& pages) const;

    print_options options_;
};

} // namespace morvel
