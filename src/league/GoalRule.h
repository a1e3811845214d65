#pragma once

namespace kalvurem {

// How one side's goals follow from its random number: the number is doubled above a
// threshold, so a rare number gives a high score, then scaled.
struct GoalRule
{
    double doubledAbove;
    double scale;
};

// The home side doubles more often and scales higher: home advantage.
inline constexpr GoalRule homeGoalRule{0.955, 3.5};
inline constexpr GoalRule awayGoalRule{0.975, 3.1};

// The goals a side scores with its attack against the other side's defence; never
// below 0.
double goalsFrom(const GoalRule& rule, float random, double attackMultiplier, double attackBase,
                 float opposingDefence);

} // namespace kalvurem
