#pragma once

#include "league/FixturePair.h"

#include <QByteArray>

namespace kalvurem {

// What reading one pair of the fixture file found.
struct FixturePairRead
{
    enum class Status
    {
        Complete,
        FileEnded,      // the file ended before both fields of the pair were read
        EmptyField,     // a field with nothing in it
        NotWholeNumber, // a field that does not read as a whole number
    };

    Status status = Status::Complete;
    FixturePair pair;
    QByteArray field; // the field that is not a whole number
};

} // namespace kalvurem
