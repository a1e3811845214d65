#include "platform/BareFileName.h"

#include <gtest/gtest.h>

using namespace kalvurem;

TEST(BareFileName, RefusesEveryControlAndDirectionCharacterShowingItVisibly)
{
    struct Case
    {
        char16_t character;
        QString problem;
    };
    // The ends of each range refused, and what a message shows of them.
    const Case cases[] = {
        {0x0001, QStringLiteral("it holds a control character (\u2401)")},
        {0x001B, QStringLiteral("it holds a control character (\u241b)")},
        {0x001F, QStringLiteral("it holds a control character (\u241f)")},
        {0x007F, QStringLiteral("it holds a control character (\u2421)")},
        {0x0080, QStringLiteral("it holds a control character (U+0080)")},
        {0x009F, QStringLiteral("it holds a control character (U+009F)")},
        {0x200E, QStringLiteral("it holds a bidirectional control character (U+200E)")},
        {0x200F, QStringLiteral("it holds a bidirectional control character (U+200F)")},
        {0x202A, QStringLiteral("it holds a bidirectional control character (U+202A)")},
        {0x202E, QStringLiteral("it holds a bidirectional control character (U+202E)")},
        {0x2066, QStringLiteral("it holds a bidirectional control character (U+2066)")},
        {0x2069, QStringLiteral("it holds a bidirectional control character (U+2069)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.character));
        EXPECT_EQ(bareFileNameProblem(QStringLiteral("Cup") + QChar(c.character) +
                                      QStringLiteral(".kve")),
                  c.problem);
    }
}

TEST(BareFileName, TakesTheCharactersBesideThoseRanges)
{
    // A blank, a no-break space, a zero-width joiner, a hyphen, a narrow no-break space and
    // the first character after the direction isolates: all may stand in a file name.
    for (const char16_t c : {u' ', u'\u00a0', u'\u200d', u'\u2010', u'\u202f', u'\u206a'}) {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_EQ(bareFileNameProblem(QStringLiteral("Cup") + QChar(c) + QStringLiteral(".kve")),
                  QString());
    }
}
