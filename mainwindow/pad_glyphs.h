#pragma once

#include <QIcon>

namespace crumblet {

enum class PadGlyph { Left, Up, Right, Down, Dot };

// The black glyphs of the pad buttons.
QIcon padGlyph(PadGlyph glyph);

} // namespace crumblet
