/*
 * Runs an action and then control_base::apply_conditions inside one try block, so a fault in
 * either is reported and conditions are applied only after success.
 */
#include "core/ui/handlers.h"

#include "core/db/transaction.h"
#include "core/ui/control.h"

namespace morvel {
namespace {

void pro_ManejadorErrores(const QString& fault)
{
    report_failure("La acción no se completó por un error inesperado:\n" + fault);
}

} // namespace

bool run_handler(const std::function<void()>& action)
{
    QString fault;
    try {
        action();
        control_base::apply_conditions();
        return true;
    } catch (const std::exception& error) {
        // Copied here because the text of what() belongs to the exception.
        fault = QString::fromUtf8(error.what());
    }
    pro_ManejadorErrores(fault);
    return false;
}

} // namespace morvel
