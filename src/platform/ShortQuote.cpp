#include "platform/ShortQuote.h"

namespace kalvurem {

namespace {

constexpr char32_t ellipsis = 0x2026;
// The block of visible signs for the 32 control characters of ASCII, and one for DEL.
constexpr char32_t controlPictures = 0x2400;
constexpr char32_t deletePicture = 0x2421;

} // namespace

char32_t visibleSign(char32_t c)
{
    if (c < 0x20) {
        return controlPictures + c;
    }
    if (c == 0x7F) {
        return deletePicture;
    }
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return replacementSign;
    default:
        return c;
    }
}

QString shortQuote(const QString& text, qsizetype maxCharacters)
{
    QString quote(QLatin1Char('"'));
    qsizetype characters = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        if (characters == maxCharacters) {
            quote.append(QChar(ellipsis));
            break;
        }
        char32_t c = text[i].unicode();
        ++i;
        // A pair of surrogates is one character; a lone one stays a lone one and is shown
        // as unreadable.
        if (QChar::isHighSurrogate(c) && i < text.size() && text[i].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(static_cast<char16_t>(c), text[i].unicode());
            ++i;
        }
        const char32_t shown = visibleSign(c);
        quote.append(QString::fromUcs4(&shown, 1));
        ++characters;
    }
    quote.append(QLatin1Char('"'));
    return quote;
}

} // namespace kalvurem
