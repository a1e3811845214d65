// Feeds any bytes to the rich-text reader: it must end, stay within its bounds and never
// make more characters than it was given bytes.
#include "fuzz/FuzzCheck.h"
#include "platform/RichTextReader.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

using kalvurem::testing::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const kalvurem::RichTextReading reading = kalvurem::RichTextReader::read(bytes);
    check(reading.text.size() <= bytes.size(), "no more characters than bytes");
    // No surrogate is left without its partner.
    for (qsizetype i = 0; i < reading.text.size(); ++i) {
        const QChar c = reading.text.at(i);
        if (c.isHighSurrogate() && i + 1 < reading.text.size() &&
            reading.text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else {
            check(!c.isSurrogate(), "no surrogate without its partner");
        }
    }
    return 0;
}
