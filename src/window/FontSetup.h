#pragma once

namespace kalvurem {

// The windows ask for the fonts by the names they were designed with; where such a font is
// not installed, a free face of the same character stands in for it.
void installFontSubstitutes();

} // namespace kalvurem
