#pragma once

namespace morvel {

/// The program's style sheet, font and icon theme, and Spanish for Qt's own texts and formats.
void apply_look();

} // namespace morvel
