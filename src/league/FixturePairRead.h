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
        FieldTooLong,   // a field that runs on past the field reader's limit
    };

    Status status = Status::Complete;
    FixturePair pair;
    // The field that is not a whole number, or the first bytes of the one too long.
    QByteArray field;
};

} // namespace kalvurem
