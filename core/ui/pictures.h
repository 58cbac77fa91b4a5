#pragma once

#include <QIcon>

namespace morvel {

/// A picture by name: the file of that name in Graficos or its folders, else the drawing (.svg) of the same
/// stem, else the Breeze icon that the name stands for, or is. An absolute path is taken as it is.
QIcon load_icon(const QString& name);

} // namespace morvel
