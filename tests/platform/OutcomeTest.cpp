#include "platform/Outcome.h"

#include <gtest/gtest.h>

using namespace kalvurem;

// A failure whose system gave no reason must not pass for success: a refusal is one by
// its state, not by its text.
TEST(Outcome, StaysARefusalWhateverItsText)
{
    EXPECT_TRUE(Outcome::done().isDone());
    EXPECT_TRUE(Outcome::refused(QStringLiteral("it is a FIFO")).isRefused());
    EXPECT_TRUE(Outcome::refused(QString()).isRefused());
    EXPECT_FALSE(Outcome::refused(QString()).isDone());

    EXPECT_TRUE(Result<int>::ok(0).isOk());
    EXPECT_FALSE(Result<int>::refused(QString()).isOk());
}
