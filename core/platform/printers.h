#pragma once

#include <QByteArray>
#include <QStringList>

// The workstation's print system. A printer's name is only ever handed to it, never made part of a path.

namespace morvel {

/// In the order that the print system gives them; none when it is not running.
QStringList installed_printers();
/// Empty when there is none.
QString default_printer();

enum class printer_kind {
    missing,
    raw,    ///< a queue without a driver: what it is sent reaches the printer as it is
    driven, ///< a queue that converts documents for its printer
};
printer_kind kind_of_printer(const QString& printer);

/// One value of a printer's setting, by the print system's names: {"sides", "two-sided-long-edge"}.
using print_options = QList<std::pair<QString, QString>>;

/// Queues a PDF document; false when the print system did not take it.
[[nodiscard]] bool send_document(const QString& printer, const QString& title, const QByteArray& pdf,
                                 const print_options& options = {});
/// Queues bytes that reach the printer unchanged, whatever its kind.
[[nodiscard]] bool send_raw(const QString& printer, const QString& title, const QByteArray& bytes);

} // namespace morvel
