#pragma once

#include "league/Number.h"

#include <QString>

namespace kalvurem {

// One result line as it was printed at its moment of the match day: a club that a faulty
// file pairs twice shows its goals of that pairing, not of its last one.
struct ResultLine
{
    QString homeName;
    QString awayName;
    Number homeGoals;
    Number awayGoals;
};

} // namespace kalvurem
