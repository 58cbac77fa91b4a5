/*
 * Lists the CUPS queues and sends jobs to them. Each public function makes its own print_server,
 * which connects, asks for its queues, and frees them and the connection when the function ends.
 * Whatever is returned is therefore copied out first. Failure to connect shows up as no queues, a
 * missing printer or a refused job.
 */
#include "core/platform/printers.h"

#include <cups/cups.h>

#include <span>

namespace morvel {
namespace {

/// A connection of its own to the print server, so that one that does not answer costs seconds.
class print_server {
public:
    print_server()
    {
        constexpr int patience_seconds = 5;
        cupsSetServer(qEnvironmentVariableIsEmpty("CUPS_SERVER") ? nullptr : qgetenv("CUPS_SERVER").data());
        http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                             patience_seconds * 1000, nullptr);
        if (http_)
            httpSetTimeout(http_, patience_seconds, nullptr, nullptr);
    }

    ~print_server()
    {
        cupsFreeDests(count_, queues_);
        httpClose(http_);
    }

    Q_DISABLE_COPY_MOVE(print_server)

    /// A connection asks once, for all the queues or for one.
    std::span<cups_dest_t> queues()
    {
        // The span points into queues_, which lives as long as this object. A second request would
        // overwrite the pointer that the destructor frees.
        count_ = http_ ? cupsGetDests2(http_, &queues_) : 0;
        return {queues_, size_t(count_)};
    }

    /// Far quicker than listing them all, which also searches the network.
    const cups_dest_t* queue(const QString& name)
    {
        // An empty name is not asked about: it gives null, so the printer counts as missing and
        // submit() returns false.
        queues_ = http_ && !name.isEmpty() ? cupsGetNamedDest(http_, name.toUtf8().data(), nullptr) : nullptr;
        count_ = queues_ ? 1 : 0;
        return queues_;
    }

    bool submit(const QString& printer, const QString& title, const char* format, const QByteArray& bytes,
                const print_options& options)
    {
        const cups_dest_t* target = queue(printer);
        const int job = target ? create_job(*target, title.toUtf8(), options) : 0;
        if (job == 0)
            return false;
        const bool written = cupsStartDocument(http_, target->name, job, title.toUtf8().data(), format, 1) ==
                                 HTTP_STATUS_CONTINUE &&
                             cupsWriteRequestData(http_, bytes.data(), bytes.size()) == HTTP_STATUS_CONTINUE;
        // Finishing comes first in the condition so that it happens even after a failed write.
        // Statuses up to this one are successes, including those where CUPS ignored or replaced an
        // option.
        if (cupsFinishDocument(http_, target->name) <= IPP_STATUS_OK_CONFLICTING && written)
            return true;
        // The job exists already, so it is cancelled rather than left in the queue without its
        // whole document.
        cupsCancelJob2(http_, target->name, job, 0);
        return false;
    }

private:
    int create_job(const cups_dest_t& target, const QByteArray& title, const print_options& options) const
    {
        cups_option_t* list = nullptr;
        int count = 0;
        // A repeated name replaces the earlier value: "sides" given twice leaves a count of 1 and
        // the later choice.
        for (const auto& [name, chosen] : options)
            count = cupsAddOption(name.toUtf8().data(), chosen.toUtf8().data(), count, &list);
        const int job = cupsCreateJob(http_, target.name, title.data(), count, list);
        cupsFreeOptions(count, list);
        return job;
    }

    http_t* http_ = nullptr;
    cups_dest_t* queues_ = nullptr;
    int count_ = 0;
};

} // namespace

QStringList installed_printers()
{
    print_server server;
    QStringList names;
    // An instance is a saved set of options for a queue, under the same name, so listing it would
    // repeat the printer.
    for (const cups_dest_t& queue : server.queues())
        if (!queue.instance)
            names += QString::fromUtf8(queue.name);
    return names;
}

QString default_printer()
{
    print_server server;
    for (const cups_dest_t& queue : server.queues())
        if (queue.is_default)
            return QString::fromUtf8(queue.name);
    return {};
}

printer_kind kind_of_printer(const QString& printer)
{
    print_server server;
    const cups_dest_t* queue = server.queue(printer);
    if (!queue)
        return printer_kind::missing;
    // A queue that does not state its model gives an empty text here and counts as driven.
    const QByteArray model = cupsGetOption("printer-make-and-model", queue->num_options, queue->options);
    return model == "Local Raw Printer" ? printer_kind::raw : printer_kind::driven;
}

bool send_document(const QString& printer, const QString& title, const QByteArray& pdf,
                   const print_options& options)
{
    return print_server().submit(printer, title, "application/pdf", pdf, options);
}

bool send_raw(const QString& printer, const QString& title, const QByteArray& bytes)
{
    // The raw format tells CUPS to pass the bytes on without filtering them, even on a queue with
    // a driver.
    return print_server().submit(printer, title, CUPS_FORMAT_RAW, bytes, {});
}

} // namespace morvel
