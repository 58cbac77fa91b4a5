/*
 * Turns a picture into the bytes of a print command: a fixed prefix, then slices cut from the top,
 * each with its own header and its lines packed by packed_line().
 */
#include "core/printing/esc_pos.h"

namespace morvel::esc_pos {
namespace {

/// Small printers cannot hold a taller picture.
constexpr int lines_per_command = 128;
/// On the light side, since thin strokes fade on thermal paper.
constexpr int darkest_white = 160;

// Low byte first: 300 gives 2C 01.
QByteArray two_bytes(int number) { return QByteArray(1, char(number & 0xFF)) + char(number >> 8); }

QByteArray packed_line(const uchar* grey, int width)
{
    // Rounded up to whole bytes: ten dots take two, and the six bits left over stay 0, which is
    // white.
    QByteArray bits((width + 7) / 8, 0);
    for (int x = 0; x < width; ++x)
        if (grey[x] < darkest_white)
            bits[x / 8] |= char(0x80 >> x % 8);
    return bits;
}

} // namespace

QByteArray raster(const QImage& picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    QByteArray bytes = QByteArray::fromHex("1B40");
    for (int top = 0; top < grey.height(); top += lines_per_command) {
        const int lines = std::min(lines_per_command, grey.height() - top);
        bytes += QByteArray::fromHex("1D763000") + two_bytes((grey.width() + 7) / 8) + two_bytes(lines);
        for (int y = top; y < top + lines; ++y)
            bytes += packed_line(grey.constScanLine(y), grey.width());
    }
    return bytes;
}

} // namespace morvel::esc_pos
