#pragma once

#include <QtGlobal>

namespace kalvurem {

// One pair of club numbers as the fixture file gives it, home club first. Nothing here
// checks the numbers against the club tables: that is up to whoever plays the pair.
struct FixturePair
{
    qint64 home = 0;
    qint64 away = 0;
};

} // namespace kalvurem
