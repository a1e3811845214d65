#pragma once

#include <QByteArray>

namespace kalvurem {

// What reading one field of a sequential text file found.
struct FieldRead
{
    enum class Status
    {
        Field,   // a whole field
        TooLong, // a field that runs on past the reader's limit
        End,     // the file holds no further field
    };

    Status status = Status::End;
    // The field as it stands in the file, without its quotes; for one too long, its first
    // bytes up to the limit, enough to quote it in a message.
    QByteArray text;
    // For a field in quotes, whatever stands between the closing quote and the end of the
    // field, blanks around it left out: no part of the text, kept apart so that a format
    // may refuse it. Empty for most fields.
    QByteArray afterQuote;
};

} // namespace kalvurem
