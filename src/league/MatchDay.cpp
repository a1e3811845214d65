/*
 * Plays one match day, from the fixture file to the printed page. SpieltagRechnung reads and
 * checks all pairings first, has the calculator play them on a copy of the season, puts that copy
 * in place of the league's season and then prints heading, result lines and table. Because reading
 * ends before any goal is drawn, a day that cannot be read leaves season and page untouched.
 * Within a day the pairings run in file order on one random sequence and one set of club tables,
 * and the ranking follows once all points and goals are in.
 */
#include "league/MatchDay.h"

#include "league/Dialogs.h"
#include "league/FixtureFile.h"
#include "league/League.h"
#include "league/MatchDayLines.h"
#include "league/Standings.h"
#include "platform/RandomSource.h"

#include <cmath>

namespace kalvurem {

namespace {

// Rounds to the nearest whole number, with halves going to the even one in the default rounding
// mode: 3 + 1.5 = 4.5 points become 4, while 4 + 1.5 = 5.5 become 6.
Int16 toInt16(double value)
{
    return static_cast<Int16>(std::lrint(value));
}

// An empty string means the pairing was read completely; the caller tests for exactly that.
QString pairingProblem(const FixturePairRead& read, int pairing)
{
    switch (read.status) {
    case FixturePairRead::Status::FileEnded:
        return QStringLiteral("the file ends before pairing %1 is complete").arg(pairing);
    case FixturePairRead::Status::EmptyField:
        return QStringLiteral("pairing %1 has an empty field").arg(pairing);
    case FixturePairRead::Status::NotWholeNumber:
        return QStringLiteral("pairing %1 has the field \"%2\", which is no whole number")
            .arg(QString::number(pairing), QString::fromLatin1(read.field));
    case FixturePairRead::Status::Complete:
        break;
    }
    return {};
}

bool indexesClubTables(qint64 club)
{
    return club >= 0 && club <= ClubSlots<Number>::last;
}

} // namespace

double goalsFrom(const GoalRule& rule, float random, double attackMultiplier, double attackBase,
                 float opposingDefence)
{
    float r = random;
    if (r > rule.doubledAbove) {
        r = 2 * r;
    }
    // With multiplier, base and defence all 1, a home number of 0.5 gives 1.75, so 1 goal; 0.96
    // exceeds 0.955, is doubled to 1.92 and gives 6.72, so 6 goals.
    const double x = ((rule.scale * r) * attackMultiplier + attackBase) - opposingDefence;
    const double goals = std::floor(x);
    return goals < 0 ? 0 : goals;
}

MatchDayPairings readMatchDayPairings(FixtureFile* file, const QString& path, int pairs,
                                      double matchDay)
{
    // All three arguments go into one arg call, so a "%1" or "%2" inside the path or the problem
    // text is not taken for a placeholder.
    const auto failed = [&](const QString& problem) {
        return MatchDayPairings{{},
                                QStringLiteral("Match day %1 cannot be played from \"%2\": %3.")
                                    .arg(QString::number(matchDay), path, problem)};
    };
    if (!file) {
        return failed(QStringLiteral("the fixture file is not open"));
    }

    // Taken before the first read, so that a problem in a later pairing also undoes the reads of
    // the earlier ones.
    const qint64 dayStart = file->position();
    MatchDayPairings result;
    for (int i = 1; i <= pairs; ++i) {
        const FixturePairRead read = file->readPair();
        QString problem = pairingProblem(read, i);
        if (problem.isEmpty()) {
            // The numbers are checked while still 64 bits wide, before the casts to int below
            // could change them. If both clubs are out of range, the home club is the one
            // reported.
            for (qint64 club : {read.pair.home, read.pair.away}) {
                if (!indexesClubTables(club) && problem.isEmpty()) {
                    problem = QStringLiteral("pairing %1 names club %2, outside 0 to 12")
                                  .arg(QString::number(i), QString::number(club));
                }
            }
        }
        if (!problem.isEmpty()) {
            file->rewindTo(dayStart);
            return failed(problem);
        }
        result.pairings.push_back(
            {static_cast<int>(read.pair.home), static_cast<int>(read.pair.away)});
    }
    return result;
}

PlayedMatchDay MatchDayCalculator::play(const SeasonState& before,
                                        const std::vector<Pairing>& pairings)
{
    PlayedMatchDay day{before, {}};
    SeasonState& s = day.season;
    s.Spieltag = s.Spieltag + 1;
    for (std::size_t i = 0; i < pairings.size(); ++i) {
        playPairing(s, pairings[i], static_cast<int>(i) + 1, day.lines);
    }
    rankStandings(s);
    return day;
}

void MatchDayCalculator::playPairing(SeasonState& s, const Pairing& pairing, int index,
                                     std::vector<ResultLine>& lines)
{
    const int home = pairing.home;
    const int away = pairing.away;
    s.Heim = home;
    s.Gast = away;
    // Home clubs fill slots 1 to the pair count and away clubs the slots after them: with 6 pairs,
    // pairing 2 uses slots 2 and 8.
    s.Paarung[index] = static_cast<Int16>(home);
    s.Paarung[index + s.pairsPerMatchDay()] = static_cast<Int16>(away);

    // The home number is drawn before the away number, and the tie-break number only
    // when one is due: the order in which the sequence is used decides the scores.
    s.SpielTore[home] =
        goalsFrom(homeGoalRule, random_.next(), s.MultiB[home], s.OB[home], s.DB[away]);
    s.SpielTore[away] =
        goalsFrom(awayGoalRule, random_.next(), s.MultiB[away], s.OB[away], s.DB[home]);
    // When a draw earns no points, a level score gets one extra goal, so two different clubs do
    // not end level.
    if (s.PU == 0 && s.SpielTore[home] == s.SpielTore[away]) {
        if (random_.next() > 0.5) {
            s.SpielTore[home] += 1;
        } else {
            s.SpielTore[away] += 1;
        }
    }
    // Read back after both sides are set: a club paired with itself scores its away goals.
    const double homeGoals = s.SpielTore[home];
    const double awayGoals = s.SpielTore[away];
    lines.push_back({s.TeamName[home], s.TeamName[away], s.SpielTore[home], s.SpielTore[away]});

    if (homeGoals > awayGoals) {
        s.Punkte[home] = toInt16(s.Punkte[home] + s.PS);
        s.Siege[home] += 1;
        s.Niederlagen[away] += 1;
    } else if (homeGoals < awayGoals) {
        s.Punkte[away] = toInt16(s.Punkte[away] + s.PS);
        s.Siege[away] += 1;
        s.Niederlagen[home] += 1;
    } else {
        s.Punkte[home] = toInt16(s.Punkte[home] + s.PU);
        s.Punkte[away] = toInt16(s.Punkte[away] + s.PU);
        s.Unentschieden[home] += 1;
        s.Unentschieden[away] += 1;
    }

    s.Tore[home] += homeGoals;
    s.Gegentore[home] += awayGoals;
    s.Tore[away] += awayGoals;
    s.Gegentore[away] += homeGoals;
}

MatchDayOutcome League::SpieltagRechnung()
{
    random_.reseedFromTimeOfDay();

    // The season still holds the last day played, hence the + 1. With no file open, the message
    // names the path where the file is looked for.
    const MatchDayPairings read =
        readMatchDayPairings(FileNo.get(), FileNo ? FileNo->path() : fixturePath(),
                             s_.pairsPerMatchDay(), s_.Spieltag + 1);
    if (!read.error.isEmpty()) {
        dialogs_.showError(read.error);
        return {false, read.error};
    }

    PlayedMatchDay day = MatchDayCalculator(random_).play(s_, read.pairings);
    // The season must be replaced before printing, since the heading and the table read s_. The
    // result lines are a separate member of day and survive the move.
    s_ = std::move(day.season);

    clearPage();
    printMatchDayHeading(pagePrinter_, s_.Spieltag, s_.Turniername);
    for (const ResultLine& line : day.lines) {
        printResultLine(pagePrinter_, line.homeName, line.awayName, line.homeGoals, line.awayGoals);
    }
    SpieltagTabelle();
    return {true, {}};
}

} // namespace kalvurem
