/*
 * Turns a random number and both sides' strengths into whole goals.
 */
#include "league/GoalRule.h"

#include <cmath>

namespace kalvurem {

double goalsFrom(const GoalRule& rule, float random, double attackMultiplier, double attackBase,
                 float opposingDefence)
{
    float r = random;
    if (r > rule.doubledAbove) {
        r = 2 * r;
    }
    // With strengths of 1, random 0.96 gives the home side floor(3.5 * 1.92) = 6.
    const double x = ((rule.scale * r) * attackMultiplier + attackBase) - opposingDefence;
    const double goals = std::floor(x);
    return goals < 0 ? 0 : goals;
}

} // namespace kalvurem
