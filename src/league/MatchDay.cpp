#include "League.h"

namespace kalvurem {

MatchDayOutcome League::SpieltagRechnung()
{
    return {};
}

} // namespace kalvurem
