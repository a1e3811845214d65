#pragma once

#include <QString>

namespace kalvurem {

// The sign in place of an unreadable character.
inline constexpr char32_t replacementSign = 0xFFFD;

// How a quote shows the character: the visible sign of an ASCII control character ("␊" for
// a line feed, "␡" for DEL), the replacement sign for any other control or formatting
// character, and every other character as it is.
char32_t visibleSign(char32_t c);

// Characters of a quote in a message, unless the caller asks for another length.
inline constexpr qsizetype shortQuoteCharacters = 40;

// Text found in a file or typed by the user as a message quotes it: in double quotes, at
// most its first maxCharacters characters, followed by "…" when there was more. Control
// and formatting characters (line ends, tabs, escapes, direction overrides, invisible
// marks) are shown as visible signs, so that a quote can neither swell a message box nor
// break its lines, hide part of itself or turn the message's text around.
QString shortQuote(const QString& text, qsizetype maxCharacters = shortQuoteCharacters);

} // namespace kalvurem
