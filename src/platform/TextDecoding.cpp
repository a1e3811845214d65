#include "platform/TextDecoding.h"

#include "platform/Cp1252.h"

#include <QByteArrayView>
#include <algorithm>

namespace kalvurem {

bool isMultiByteUtf8(const QByteArray& bytes)
{
    // Valid UTF-8 rejects overlong forms, surrogates and values past U+10FFFF; any byte
    // from 0x80 up in valid UTF-8 belongs to a multi-byte sequence.
    const bool beyondAscii =
        std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return (c & 0x80) != 0; });
    return beyondAscii && QByteArrayView(bytes).isValidUtf8();
}

QString decodeUserText(const QByteArray& bytes)
{
    return isMultiByteUtf8(bytes) ? QString::fromUtf8(bytes) : fromCp1252(bytes);
}

} // namespace kalvurem
