// morvel-qr qr TEXT FILE: writes the text's QR code as a PNG image.

#include "core/base/files.h"

#include <QBuffer>
#include <QImage>

#include <qrencode.h>

#include <memory>
#include <string_view>

namespace {

// These are the process's exit statuses: written is 0, the usual success, and not_written is 4.
enum exit_code { written, wrong_parameters, empty_text, not_generated, not_written };

constexpr int quiet_zone = 4;
constexpr int dots_per_module = 8;

// A code 21 modules wide gives a side of 29 with its margins, and a picture 232 pixels wide.
QImage picture_of(const QRcode& code)
{
    const int side = code.width + 2 * quiet_zone;
    QImage modules(side, side, QImage::Format_Grayscale8);
    modules.fill(Qt::white);
    // The lowest bit of a data byte tells whether the module is dark; the others are the library's
    // own flags.
    for (int y = 0; y < code.width; ++y)
        for (int x = 0; x < code.width; ++x)
            if (code.data[y * code.width + x] & 1)
                modules.scanLine(y + quiet_zone)[x + quiet_zone] = 0;
    // The default fast transformation does not smooth, so the modules keep hard edges.
    return modules.scaledToWidth(side * dots_per_module);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || std::string_view(argv[1]) != "qr")
        return wrong_parameters;
    if (QByteArray(argv[2]).trimmed().isEmpty())
        return empty_text;

    // SUNAT asks for error correction level Q.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(argv[2], 0, QR_ECLEVEL_Q), QRcode_free);
    // The PNG is built in memory first, so a failed encoding leaves FILE untouched.
    QBuffer png;
    if (!code || !picture_of(*code).save(&png, "PNG"))
        return not_generated;
    return morvel::write_file(QString::fromLocal8Bit(argv[3]), png.data(), morvel::readers::anyone)
               ? written
               : not_written;
}
