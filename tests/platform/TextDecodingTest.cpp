#include "platform/TextDecoding.h"

#include <gtest/gtest.h>

using namespace kalvurem;

// Only valid UTF-8 with a character beyond ASCII is read as UTF-8; anything else is a
// Windows-1252 file, whose bytes from 0x80 up are letters and signs of their own.
TEST(TextDecoding, TakesOnlyValidMultiByteUtf8AsUtf8)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        bool utf8;
    };
    const Case cases[] = {
        {"two-byte letter", "\xC3\xA4", true},
        {"three-byte euro sign", "A \xE2\x82\xAC", true},
        {"four-byte character", "\xF0\x9F\x98\x80", true},
        {"highest code point", "\xF4\x8F\xBF\xBF", true},
        {"plain ASCII", "Schwarze Rose HV,1,1,1", false},
        {"empty", "", false},
        {"overlong NUL", "\xC0\x80", false},
        {"overlong slash in three bytes", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"lead byte F5", "\xF5\x80\x80\x80", false},
        {"euro sign cut short", "\xE2\x82", false},
        {"lone continuation byte", "\x80", false},
        {"Windows-1252 umlaut", "M\xFCnster", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(isMultiByteUtf8(c.bytes), c.utf8);
    }
}

TEST(TextDecoding, ReadsEachFileInTheCodePageItWasWrittenIn)
{
    EXPECT_EQ(decodeUserText("M\xC3\xBCnster \xE2\x82\xAC"), QStringLiteral("Münster €"));
    EXPECT_EQ(decodeUserText("M\xFCnster \x80"), QStringLiteral("Münster €"));
    EXPECT_EQ(decodeUserText("\xE2\x82"), QStringLiteral("â‚"));
}
