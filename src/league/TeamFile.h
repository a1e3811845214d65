#pragma once

#include "platform/Outcome.h"

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <vector>

namespace kalvurem {

// One club as a team file gives it: its name and its three strengths.
struct TeamRecord
{
    QString TeamName;
    double MultiB = 0;
    double OB = 0;
    float DB = 0;
};

// Reads the clubs of a team file: comma- or line-separated fields, four to a club
// (name, MultiB, OB, DB), however they are spread over lines. Exactly the number of clubs
// asked for is read; whatever follows is never looked at.
//
// The file is 8-bit text in Windows-1252, as stored team files are, unless the whole file
// is valid UTF-8 holding a multi-byte sequence, which is how text editors here save it.
// A name in quotes may hold commas, and a quote written twice ("") for each quote it
// holds, as spreadsheets and CSV writers write it; text after the closing quote is
// refused rather than dropped. Every refusal names the file and, for a fault in its
// content, the line on which the field starts, the club's record and the field: nothing
// is handed back unless every record asked for was read.
class TeamFile
{
public:
    // What the file dialogs that pick a team file offer: the load and the editor's dialogs.
    static constexpr QLatin1String dialogFilter{"Kal Vurem Teams (*.KVT)|*.kvt"};
    // Larger files are refused unread, so that what we hold stays bounded.
    static constexpr qint64 maxFileBytes = 4 * 1024 * 1024;
    // A name may be this many characters long; a strength field this many bytes.
    static constexpr int maxNameLength = 100;
    static constexpr int maxNumberLength = 40;
    // What the reader holds of any one field, blanks and quotes included: room for the
    // longest name in UTF-8 and its padding. A longer field is refused by the bounds above
    // as soon as this much of it has been read.
    static constexpr int maxFieldBytes = 1024;
    // A strength outside this range would print as a wall of digits on every page.
    static constexpr double largestStrength = 1000;

    // The first `records` clubs of the file at `path`.
    static Result<std::vector<TeamRecord>> read(const QString& path, int records);
    // The same from the file's content; `path` only names the file in the messages.
    static Result<std::vector<TeamRecord>> fromBytes(const QByteArray& bytes, const QString& path,
                                                     int records);
};

} // namespace kalvurem
