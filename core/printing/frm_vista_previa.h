#pragma once

#include "core/printing/report.h"
#include "core/ui/frm_base.h"

#include <QPrintPreviewWidget>
#include <QPrinter>

namespace morvel {

/// Shows the pages of a report, and answers when the user wants them printed.
class frm_vista_previa : public modal_form<bool> {
public:
    explicit frm_vista_previa(const report& pages);

private:
    btn& tool(const QString& picture, const QString& tip, std::function<void()> action);

    QPrinter paper_;
    QPrintPreviewWidget view_{&paper_};
    spn pagina_;
};

} // namespace morvel
