#pragma once

namespace kalvurem {

// A pairing of one match day, by club numbers that index the club tables.
struct Pairing
{
    int home = 0;
    int away = 0;
};

} // namespace kalvurem
