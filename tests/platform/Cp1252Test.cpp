/*
 * Checks the conversion between Windows-1252 bytes and Qt strings, byte by byte in both directions
 * and then with literal text. For a character without a byte, toCp1252 writes a question mark and
 * toCp1252Exactly gives no result.
 */
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

using namespace kalvurem;

TEST(Cp1252, EveryByteReadsAsACharacterThatIsWrittenBackAsTheSameByte)
{
    // The counter is an int because an unsigned char would wrap from 0xFF to 0 and never end the
    // loop.
    for (int value = 0; value <= 0xFF; ++value) {
        SCOPED_TRACE(value);
        const QByteArray byte(1, static_cast<char>(value));
        const QString read = fromCp1252(byte);
        ASSERT_EQ(read.size(), 1);
        EXPECT_EQ(read[0], cp1252Character(static_cast<unsigned char>(value)));
        EXPECT_EQ(toCp1252Exactly(read), byte);
    }
}

TEST(Cp1252, ReadsTheWindowsBlockAsItsPrintableCharacters)
{
    EXPECT_EQ(fromCp1252("\x80\x84\x8A\x93\x94\x9F"), QStringLiteral("€„Š“”Ÿ"));
    EXPECT_EQ(fromCp1252("\xDF\xE4\xFF"), QStringLiteral("ßäÿ"));
    // Unassigned: the control character of the same number.
    EXPECT_EQ(fromCp1252("\x81\x8D\x8F\x90\x9D"), QStringLiteral("\u0081\u008D\u008F\u0090\u009D"));
}

TEST(Cp1252, WritesWhatTheCodePageCannotHoldAsAQuestionMarkOrNotAtAll)
{
    // The emoji gives one question mark although it takes two UTF-16 units. The byte literal is
    // split so that the d is not read as a further hex digit of \xF3.
    EXPECT_EQ(toCp1252(QStringView(u"Łódź € \U0001F600")), QByteArray("?\xF3"
                                                                      "d? \x80 ?"));
    // A C1 control character has no printable place in the code page.
    EXPECT_EQ(toCp1252(QStringView(u"\u0081")), QByteArray("?"));
    EXPECT_EQ(toCp1252Exactly(QStringView(u"Łódź")), std::nullopt);
    EXPECT_EQ(toCp1252Exactly(QStringView(u"Straße?")), QByteArray("Stra\xDF"
                                                                   "e?"));
}
