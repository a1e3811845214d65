/*
 * Checks that RichTextReader turns RTF source into the plain text a reader of the document would
 * see, and that it copes with broken input. Nearly everything runs through one parameterised test:
 * a RichTextCase holds the source, the text expected and whether damage is to be reported, and
 * RichTextReader::read() is called once on it. Input that is cut off or absurdly large must still
 * give the text up to that point. A separate test covers isRichText(), which decides from the
 * first bytes whether a file is RTF at all.
 */
#include "platform/RichTextReader.h"
#include "fakes/QStringPrinting.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace kalvurem;

namespace {

struct RichTextCase
{
    // Also becomes the name of the test, so it must be unique in the list and made of letters,
    // digits and underscores.
    const char* name;
    // A std::string, since one case holds a zero byte. That case passes its length of 14
    // explicitly, as the literal would otherwise end at the zero.
    std::string rtf;
    QString text;
    // Set where the file ends inside a group, an escape or binary data, and for groups nested too
    // deep. A malformed escape in a document that is otherwise whole is dropped without being
    // reported: a\'4xb reads as axb.
    bool damaged = false;
};

void PrintTo(const RichTextCase& c, std::ostream* out)
{
    *out << c.name;
}

// Builds the deeply nested groups, on which a reader calling itself once per group could run out
// of stack. The count must not be negative, as it is converted to an unsigned size.
std::string repeated(const std::string& part, int times)
{
    std::string whole;
    whole.reserve(part.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) {
        whole += part;
    }
    return whole;
}

// As a rich-text editor of the platform saves a team file.
const std::string savedTeamFile =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 "
    "Courier New;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
    "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\lang1033\\f0\\fs20 "
    "\"1. FC K\\'f6ln\",1,1.5,1\\par\r\n\"Borussia\",2,2,2\\par\r\n}\r\n";

class RichTextText : public ::testing::TestWithParam<RichTextCase>
{
};

} // namespace

TEST_P(RichTextText, IsThePlainTextOfTheDocument)
{
    const RichTextCase& c = GetParam();
    const QByteArray bytes = QByteArray::fromStdString(c.rtf);

    const RichTextReading reading = RichTextReader::read(bytes);

    EXPECT_EQ(reading.text, c.text);
    // Only the presence of a damage message is compared; its wording is printed when the two
    // disagree.
    EXPECT_EQ(!reading.damage.isEmpty(), c.damaged) << reading.damage.toStdString();
    EXPECT_LE(reading.text.size(), bytes.size());
}

INSTANTIATE_TEST_SUITE_P(
    Documents, RichTextText,
    ::testing::Values(
        RichTextCase{"SavedTeamFile", savedTeamFile,
                     QStringLiteral("\"1. FC Köln\",1,1.5,1\n\"Borussia\",2,2,2\n")},
        RichTextCase{"LastParagraphWithoutMark", "{\\rtf1 one\\par two}",
                     QStringLiteral("one\ntwo")},
        RichTextCase{"LineBreakAndTab", "{\\rtf1 a\\line b\\tab c}", QStringLiteral("a\nb\tc")},
        RichTextCase{"BackslashBeforeLineEndIsAParagraph", "{\\rtf1 a\\\nb\\\r\nc}",
                     QStringLiteral("a\nb\nc")},
        RichTextCase{"LineEndsInTheFileAreNoText", "{\\rtf1 a\r\nb\rc\nd}", QStringLiteral("abcd")},
        RichTextCase{"OneBlankEndsAControlWord", "{\\rtf1\\b bold\\b0  plain}",
                     QStringLiteral("bold plain")},
        RichTextCase{"EscapedBracesAndBackslash", "{\\rtf1 \\{a\\}\\\\b}",
                     QStringLiteral("{a}\\b")},
        RichTextCase{"HexEscapesAreWindows1252", "{\\rtf1 Stra\\'dfe \\'80 \\'93x\\'94 \\'E4}",
                     QStringLiteral("Straße € “x” ä")},
        RichTextCase{"UnicodeSkipsItsFallback", "{\\rtf1 \\u8364?x}", QStringLiteral("€x")},
        RichTextCase{"UnicodeWithTwoFallbackCharacters", "{\\rtf1\\uc2 \\u946\\'62\\'65t}",
                     QStringLiteral("βt")},
        RichTextCase{"UnicodeWithoutFallback", "{\\rtf1\\uc0 \\u223 x}", QStringLiteral("ßx")},
        RichTextCase{"NegativeUnicodePairMakesOneCharacter", "{\\rtf1 \\u-10179?\\u-8704?}",
                     QStringLiteral("\U0001F600")},
        RichTextCase{"FallbackEndsWithItsGroup", "{\\rtf1\\uc2 {\\u8364?}x}", QStringLiteral("€x")},
        RichTextCase{"FallbackLengthBelongsToTheGroup", "{\\rtf1 {\\uc0 \\u946}\\u946?}",
                     QStringLiteral("ββ")},
        RichTextCase{"NamedCharacters", "{\\rtf1 \\ldblquote a\\rdblquote\\emdash\\~b}",
                     QStringLiteral("“a”—\u00A0b")},
        RichTextCase{"TablesFormattingAndPicturesAreSkipped",
                     "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0;}{\\stylesheet{\\s0 "
                     "Normal;}}{\\info{\\title T}{\\author A}}x{\\pict\\pngblip 89504e47}y}",
                     QStringLiteral("xy")},
        RichTextCase{"IgnorableDestinationsAreSkippedWithTheirGroups",
                     "{\\rtf1 a{\\*\\unknown y{z}\\par}b{\\*\\generator W;}c}",
                     QStringLiteral("abc")},
        // A link, as one word processor writes it: the shown text in a starred \fldrslt.
        RichTextCase{"StarredFieldResultIsTheLinksText",
                     "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"https://example.org/\"}"
                     "{\\*\\fldrslt Schwarze Rose HV}},1.1,1.2,1.1\\par}",
                     QStringLiteral("Schwarze Rose HV,1.1,1.2,1.1\n")},
        RichTextCase{"FieldResultWithFormattingGroups",
                     "{\\rtf1 {\\field{\\*\\fldinst{HYPERLINK \"u\"}}{\\fldrslt{\\ul\\cf1 Rose}}}"
                     ",1\\par}",
                     QStringLiteral("Rose,1\n")},
        RichTextCase{"UnknownStarredDestinationGivesNothing",
                     "{\\rtf1 a{\\*\\bkmkstart Rose}b{\\*\\fldrsltx c}d}", QStringLiteral("abd")},
        RichTextCase{"StarWithoutADestinationWordSkipsItsGroup",
                     "{\\rtf1 a{\\* x}b{\\*{\\fldrslt y}}c{\\*\\'41}d}", QStringLiteral("abcd")},
        RichTextCase{"BinaryDataIsNoText", "{\\rtf1 a{\\pict\\bin3 {}}}b\\bin2 \\}c}",
                     QStringLiteral("abc")},
        RichTextCase{"TextAfterTheDocumentIsNotRead", "{\\rtf1 a}}}b{c}", QStringLiteral("a")},
        RichTextCase{"ControlCharactersAreNoText", std::string("{\\rtf1 a\0b\x01\tc}", 14),
                     QStringLiteral("ab\tc")},
        // Damaged or hostile files: the text as far as it goes, and no more.
        RichTextCase{"TruncatedInAGroup", "{\\rtf1 {\\b abc", QStringLiteral("abc"), true},
        RichTextCase{"TruncatedAfterABackslash", "{\\rtf1 a\\", QStringLiteral("a"), true},
        RichTextCase{"TruncatedHexEscape", "{\\rtf1 a\\'4", QStringLiteral("a"), true},
        RichTextCase{"BrokenHexEscapeStandsForNothing", "{\\rtf1 a\\'4xb\\'zc}",
                     QStringLiteral("axbzc")},
        RichTextCase{"HugeControlWordIsIgnored", "{\\rtf1 \\" + std::string(100000, 'a') + " x}",
                     QStringLiteral("x")},
        RichTextCase{"HugeParameterIsIgnored", "{\\rtf1 \\fs999999999999999999999999 x}",
                     QStringLiteral("x")},
        RichTextCase{"UnicodeOutOfRangeStandsForNothing", "{\\rtf1 \\u999999999999?x}",
                     QStringLiteral("x")},
        RichTextCase{"HugeFallbackLengthEndsWithTheGroup", "{\\rtf1 {\\uc2147483647 \\u65 abc}d}",
                     QStringLiteral("Ad")},
        RichTextCase{"HugeBinaryLengthEndsTheFile", "{\\rtf1 a\\bin999999999 xyz}",
                     QStringLiteral("a"), true},
        RichTextCase{"LoneSurrogateBecomesAReplacementCharacter", "{\\rtf1 \\u-10179?x}",
                     QStringLiteral("\uFFFDx")},
        RichTextCase{"DeepNestingIsReadAsFlatText",
                     "{\\rtf1 " + repeated("{", 100000) + "x" + repeated("}", 100000) + "y}",
                     QStringLiteral("xy"), true},
        RichTextCase{"UnbalancedOpeningBraces", "{\\rtf1 a{b{c}", QStringLiteral("abc"), true}),
    [](const ::testing::TestParamInfo<RichTextCase>& info) {
        // Without this, GoogleTest would number the cases, and a failure would not say which
        // document it was.
        return std::string(info.param.name);
    });

TEST(RichTextReader, KnowsRichTextByItsFirstBytes)
{
    EXPECT_TRUE(RichTextReader::isRichText("{\\rtf1\\ansi x}"));
    // These five bytes are enough; no version number has to follow.
    EXPECT_TRUE(RichTextReader::isRichText("{\\rtf"));
    EXPECT_FALSE(RichTextReader::isRichText(" {\\rtf1 x}"));
    // A plain team file may hold a club whose name begins like RTF. The quote before it keeps the
    // file plain, which is why the match must be at the very first byte.
    EXPECT_FALSE(RichTextReader::isRichText("\"{\\rtf\",1,1,1\r\n"));
    EXPECT_FALSE(RichTextReader::isRichText("{\\rt"));
    EXPECT_FALSE(RichTextReader::isRichText(""));
}
