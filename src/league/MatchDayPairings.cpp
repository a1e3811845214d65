/*
 * Turns the next stretch of the fixture file into the checked pairings of one match day. Each pair
 * goes through two tests, first whether its fields could be read and then whether both numbers
 * index the club tables. The first problem ends the reading, rewinds the file and becomes a
 * refusal, so the caller gets either the whole day or none of it.
 */
#include "league/MatchDayPairings.h"

#include "league/FixtureFile.h"
#include "league/SeasonState.h"
#include "platform/ShortQuote.h"
#include "platform/TextDecoding.h"

namespace kalvurem {

namespace {

// The byte limit is passed in only for the message about an overlong field; an empty string means
// that the pairing is complete.
QString pairingProblem(const FixturePairRead& read, int pairing, qsizetype maxFieldBytes)
{
    switch (read.status) {
    case FixturePairRead::Status::FileEnded:
        return QStringLiteral("the file ends before pairing %1 is complete").arg(pairing);
    case FixturePairRead::Status::EmptyField:
        return QStringLiteral("pairing %1 has an empty field").arg(pairing);
    case FixturePairRead::Status::NotWholeNumber:
        return QStringLiteral("pairing %1 has the field %2, which is no whole number")
            .arg(QString::number(pairing), shortQuote(decodeUserText(read.field)));
    case FixturePairRead::Status::FieldTooLong:
        return QStringLiteral("pairing %1 has a field longer than %2 bytes, which begins %3")
            .arg(QString::number(pairing), QString::number(maxFieldBytes),
                 shortQuote(decodeUserText(read.field)));
    case FixturePairRead::Status::Complete:
        break;
    }
    return {};
}

// Slot 0 counts as valid, as does the last slot itself.
bool indexesClubTables(qint64 club)
{
    return club >= 0 && club <= ClubSlots<Number>::last;
}

} // namespace

Result<std::vector<Pairing>> readMatchDayPairings(FixtureFile* file, const QString& path, int pairs,
                                                  double matchDay)
{
    using Pairings = Result<std::vector<Pairing>>;
    const auto failed = [&](const QString& problem) {
        return Pairings::refused(QStringLiteral("Match day %1 cannot be played from \"%2\": %3.")
                                     .arg(QString::number(matchDay), path, problem));
    };
    if (!file) {
        return failed(QStringLiteral("the fixture file is not open"));
    }

    // Rewinding to this point lets a later attempt read the same day again from its first pairing.
    const qint64 dayStart = file->position();
    std::vector<Pairing> pairings;
    for (int i = 1; i <= pairs; ++i) {
        const FixturePairRead read = file->readPair();
        QString problem = pairingProblem(read, i, file->maxFieldBytes());
        if (problem.isEmpty()) {
            for (qint64 club : {read.pair.home, read.pair.away}) {
                if (!indexesClubTables(club) && problem.isEmpty()) {
                    // The upper bound comes from the same constant as the check, so the message
                    // and the rule stay in step.
                    problem = QStringLiteral("pairing %1 names club %2, outside 0 to %3")
                                  .arg(QString::number(i), QString::number(club),
                                       QString::number(ClubSlots<Number>::last));
                }
            }
        }
        if (!problem.isEmpty()) {
            file->rewindTo(dayStart);
            return failed(problem);
        }
        // Narrowing to int loses nothing here, because both numbers have passed the range check.
        pairings.push_back({static_cast<int>(read.pair.home), static_cast<int>(read.pair.away)});
    }
    return Pairings::ok(std::move(pairings));
}

} // namespace kalvurem
