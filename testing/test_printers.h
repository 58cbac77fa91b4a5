#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace morvel {

class screen_driver;

/// What reached a printer in one job.
struct print_job {
    QString printer;
    /// The layout's name; "comando" for a receipt printer's feed or cut.
    QString name;
    QByteArray bytes;

    /// Line by line, with runs of blanks made one: "2 ALMUERZO 25.00".
    QString text() const { return pages().join(u'\n'); }
    QStringList pages() const;
    /// One for each page, also of a receipt sent as ESC/POS dots.
    QList<QImage> pictures() const;
    /// What the QR code on the first page says.
    QString qr() const;
};

/// While it lives the workstation has the printers of scripts/printers: "Oficina", the default, "Tickets",
/// which the demo sites name, and "Tickets-ESCPOS". Without it there are none. With MORVEL_PICTURES=<folder>,
/// each page that a test reads is saved there as <layout>-<page>.png.
class test_printers {
public:
    test_printers();
    ~test_printers();

    /// Every job since the last call, in order.
    QList<print_job> jobs();
    /// The same without the feeds and cuts.
    QList<print_job> documents();
    /// The only document since the last call.
    print_job document();
    /// Answers the print dialog on top as it stands, and gives the document that comes out.
    print_job print(screen_driver& user);

private:
    QTemporaryDir folder_;
    QProcess server_;
    QByteArray former_address_;
};

} // namespace morvel
