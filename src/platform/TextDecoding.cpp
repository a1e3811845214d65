/*
 * Tells UTF-8 from Windows-1252 by a strict pass over all the bytes: one malformed sequence, or no
 * multi-byte sequence at all, and they are read as Windows-1252.
 */
#include "platform/TextDecoding.h"

#include "platform/Cp1252.h"

namespace kalvurem {

bool isMultiByteUtf8(const QByteArray& bytes)
{
    bool multiByte = false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        // C0 and C1 could begin only overlong forms, so starting at C2 spares two-byte sequences
        // the overlong check further down.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the input fails here, before the loop below could read
        // past the bytes.
        if (i + length > n) {
            return false;
        }
        for (int k = 1; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) {
                return false;
            }
            // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            code = (code << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) ||
            (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            return false;
        }
        multiByte = true;
        i += length;
    }
    return multiByte;
}

QString decodeUserText(const QByteArray& bytes)
{
    return isMultiByteUtf8(bytes) ? QString::fromUtf8(bytes) : fromCp1252(bytes);
}

} // namespace kalvurem
