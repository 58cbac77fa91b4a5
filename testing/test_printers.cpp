/*
 * Runs a print server for the tests and turns what it leaves in a folder into print_job values.
 * The constructor starts the server and points CUPS_SERVER at it; jobs() waits for the queue to
 * empty, then collects and removes the files. A job's text, pictures and QR code are worked out on
 * request by passing its bytes through command-line tools.
 */
#include "testing/test_printers.h"

#include "core/base/files.h"
#include "core/platform/printers.h"
#include "testing/screen_driver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QThread>
#include <QtEndian>

#include <gtest/gtest.h>
#include <sys/prctl.h>

#include <csignal>

namespace morvel {
namespace {

QByteArray output_of(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    // Marks the end of the input; a program that reads to the end would otherwise not finish.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished()) << program.toStdString();
    return process.readAllStandardOutput();
}

void wait_until(const std::function<bool()>& done)
{
    // Looks every 5 ms for up to 30 seconds. The assertion leaves only this function, so the
    // caller goes on after a failure.
    for (const QDeadlineTimer limit(30'000); !done(); QThread::msleep(5))
        ASSERT_FALSE(limit.hasExpired()) << "the print server does not answer";
}

/// The paper that ESC/POS raster commands leave.
QImage picture_of_dots(const QByteArray& job)
{
    const QByteArray command = QByteArray::fromHex("1D763000");
    QByteArray dots;
    int row_bytes = 0;
    // Four command bytes are followed by the width in bytes and the height in rows, both
    // little-endian, and then the dots. With 48 and 100, 4800 bytes are taken and the search
    // resumes 4808 further on.
    for (qsizetype at = job.indexOf(command); at >= 0; at = job.indexOf(command, at)) {
        row_bytes = qFromLittleEndian<quint16>(job.data() + at + 4);
        const int size = row_bytes * qFromLittleEndian<quint16>(job.data() + at + 6);
        dots += job.mid(at + 8, size);
        at += 8 + size;
    }
    // A job without raster commands has no row width, and this avoids dividing by it.
    const int rows = row_bytes ? int(dots.size()) / row_bytes : 0;
    // P4 is the binary PBM format, with eight dots to a byte as in the commands, so the bands need
    // only be joined.
    return QImage::fromData(QString("P4 %1 %2\n").arg(row_bytes * 8).arg(rows).toLatin1() + dots);
}

void save_pictures(const print_job& job)
{
    const QString folder = qEnvironmentVariable("MORVEL_PICTURES");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    int page = 0;
    for (const QImage& picture : job.pictures())
        picture.save(QString("%1/%2-%3.png").arg(folder, job.name).arg(++page));
}

} // namespace

QStringList print_job::pages() const
{
    QStringList pages = QString::fromUtf8(output_of("pdftotext", {"-layout", "-", "-"}, bytes)).split(u'\f');
    // pdftotext ends each page with a form feed, which leaves an empty piece after the last one.
    pages.removeLast();
    for (QString& page : pages) {
        QStringList lines;
        for (const QString& line : page.split(u'\n'))
            lines += line.simplified();
        lines.removeAll("");
        page = lines.join(u'\n');
    }
    return pages;
}

QList<QImage> print_job::pictures() const
{
    if (!bytes.startsWith("%PDF"))
        return {picture_of_dots(bytes)};
    const QTemporaryDir folder;
    output_of("pdftoppm", {"-r", "150", "-", folder.filePath("page")}, bytes);
    QList<QImage> pictures;
    // The files are listed by name, and pdftoppm pads its page numbers to equal length, so the
    // pages come in order.
    for (const QFileInfo& page : QDir(folder.path()).entryInfoList(QDir::Files))
        pictures += QImage(page.filePath());
    return pictures;
}

QString print_job::qr() const
{
    const QTemporaryDir folder;
    const QString page = folder.filePath("page.png");
    pictures().value(0).convertToFormat(QImage::Format_Grayscale8).save(page);
    return QString::fromUtf8(output_of("zbarimg", {"--quiet", "--raw", "--oneshot", "--nodbus", "-Sdisable",
                                                   "-Sqrcode.enable", "-Sbinary", page}));
}

test_printers::test_printers() : former_address_(qgetenv("CUPS_SERVER"))
{
    // The kernel kills the server when the thread that started it ends, even if a crash skips the
    // destructor.
    server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    server_.start(QCoreApplication::applicationDirPath() + "/../source/scripts/printers",
                  {"serve", folder_.path()});
    // The address file may not exist yet. CUPS_SERVER is set before the printers are asked for, so
    // that the question goes to this server.
    wait_until([&] {
        const QByteArray address = read_file(folder_.filePath(".cups/address")).value_or("").trimmed();
        return QFile::exists(address) && qputenv("CUPS_SERVER", address) && !installed_printers().isEmpty();
    });
}

test_printers::~test_printers()
{
    qputenv("CUPS_SERVER", former_address_);
    server_.kill();
    server_.waitForFinished();
}

QList<print_job> test_printers::jobs()
{
    wait_until([] { return output_of("lpstat", {"-o"}).isEmpty(); });
    QMap<QString, print_job> by_number;
    // Hidden folders, such as .cups, are not entered. The map then sorts the jobs by file name.
    for (QDirIterator files(folder_.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        // The folder names the printer, and the job's name follows the first hyphen:
        // "12-ticket.pdf" gives "ticket".
        by_number[file.fileName()] = {file.dir().dirName(), file.baseName().section(u'-', 1),
                                      read_file(file.filePath()).value_or("")};
        // Keeps the next call from returning this job again.
        QFile::remove(file.filePath());
    }
    std::ranges::for_each(by_number, save_pictures);
    return by_number.values();
}

QList<print_job> test_printers::documents()
{
    QList<print_job> all = jobs();
    all.removeIf([](const print_job& job) { return job.name == "comando"; });
    return all;
}

print_job test_printers::document()
{
    const QList<print_job> all = documents();
    EXPECT_EQ(all.size(), 1);
    return all.value(0);
}

print_job test_printers::print(screen_driver& user)
{
    EXPECT_EQ(user.title().toStdString(), "Opciones Impresión");
    user.press("Imprimir");
    return document();
}

} // namespace morvel
