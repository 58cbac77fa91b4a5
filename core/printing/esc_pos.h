#pragma once

#include <QImage>

/// The commands that receipt printers take.
namespace morvel::esc_pos {

/// Across the head of an 80 mm printer.
constexpr int dots_per_line = 576;

inline QByteArray line_feeds(int lines) { return QByteArray(lines, '\n'); }
inline QByteArray full_cut() { return QByteArray::fromHex("1D5600"); }

/// Prints the picture in black and white, dot for dot.
QByteArray raster(const QImage& picture);

} // namespace morvel::esc_pos
