/*
 * Checks the quoting of text for display: at most forty characters unless told otherwise, an
 * ellipsis when more follow, and visible signs in place of characters that would not show.
 */
#include "platform/ShortQuote.h"

#include <gtest/gtest.h>

using namespace kalvurem;

TEST(ShortQuote, QuotesTextUpToFortyCharactersAndCutsTheRestWithAnEllipsis)
{
    const QString forty(40, QLatin1Char('x'));
    struct Case
    {
        QString text;
        QString quote;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("\"\"")},
        {QStringLiteral("2.0"), QStringLiteral("\"2.0\"")},
        {forty, QLatin1Char('"') + forty + QLatin1Char('"')},
        {forty + QLatin1Char('y'), QLatin1Char('"') + forty + QStringLiteral("…\"")},
        {QString(10'000'000, QLatin1Char('x')), QLatin1Char('"') + forty + QStringLiteral("…\"")},
    };
    for (const Case& c : cases) {
        // The trace prints the quote and not the text, which is ten million characters long in one
        // case.
        SCOPED_TRACE(c.quote.toStdString());
        EXPECT_EQ(shortQuote(c.text), c.quote);
    }
    EXPECT_EQ(shortQuote(QStringLiteral("abcdef"), 3), QStringLiteral("\"abc…\""));
}

TEST(ShortQuote, ShowsControlAndFormattingCharactersAsVisibleSigns)
{
    struct Case
    {
        QString text;
        QString quote;
    };
    // The ASCII control characters become their picture signs, such as ␛ for 0x1B. U+202E, U+2028,
    // U+0085 and U+200B become the replacement character, so that U+202E, for one, cannot reverse
    // the order in which the text after it is shown.
    const Case cases[] = {
        {QStringLiteral("a\r\nb\tc\x1b\x7f"), QStringLiteral("\"a␍␊b␉c␛␡\"")},
        {QStringLiteral("A") + QChar(0x0000) + QStringLiteral("B"), QStringLiteral("\"A␀B\"")},
        {QStringLiteral("right") + QChar(0x202E) + QStringLiteral("txt.exe"),
         QStringLiteral("\"right�txt.exe\"")},
        {QStringLiteral("a") + QChar(0x2028) + QChar(0x0085) + QChar(0x200B),
         QStringLiteral("\"a���\"")},
        {QStringLiteral("Köln Ümit ÿ €"), QStringLiteral("\"Köln Ümit ÿ €\"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quote.toStdString());
        EXPECT_EQ(shortQuote(c.text), c.quote);
    }
}

TEST(ShortQuote, CountsAPairOfSurrogatesAsOneCharacterAndNeverSplitsIt)
{
    // This is one character held as two QChars. Forty of them are 80 units and still fit, so the
    // limit counts characters and not units.
    const QString ball = QString::fromUcs4(U"\U0001F3C6");
    EXPECT_EQ(shortQuote(ball.repeated(40)),
              QLatin1Char('"') + ball.repeated(40) + QLatin1Char('"'));
    EXPECT_EQ(shortQuote(ball.repeated(41)),
              QLatin1Char('"') + ball.repeated(40) + QStringLiteral("…\""));
    EXPECT_EQ(shortQuote(QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")),
              QStringLiteral("\"a�b\""))
        << "a lone surrogate";
}
