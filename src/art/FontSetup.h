#pragma once

class QFont;

namespace kalvurem {

// The windows ask for the fonts by the names they were designed with; where such a font is
// not installed, a free face of the same character stands in for it.
void installFontSubstitutes();

// The main window's font: every page is printed in it, and its set-up controls use it.
QFont pageFont();

// The windows' small print, in the page's face: the main window's buttons, the info
// screen's labels and the editor's controls.
QFont smallFont();

} // namespace kalvurem
