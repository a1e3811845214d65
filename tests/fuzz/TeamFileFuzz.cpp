// Loads the input as a team file through the league's own "Open Team-File", once with 12
// clubs and once with 8. A file that is refused must leave the clubs, the season and the
// team-file name exactly as they were; one that loads must give every club read a name
// and finite strengths in range, and reset the season.

#include "fakes/LeagueRig.h"
#include "fakes/TestFiles.h"
#include "fuzz/FuzzCheck.h"
#include "league/TeamFile.h"

#include <QTemporaryDir>

#include <cmath>
#include <cstdint>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

// Two Numbers alike, unset ones included.
bool same(const Number& a, const Number& b)
{
    return a.isSet() == b.isSet() && a.value() == b.value();
}

bool sameClubsAndSeason(const SeasonState& a, const SeasonState& b)
{
    if (a.TeamDatei != b.TeamDatei || !same(a.Spieltag, b.Spieltag) || a.Teams != b.Teams) {
        return false;
    }
    for (int club = 1; club <= 12; ++club) {
        if (!same(a.MultiB[club], b.MultiB[club]) || !same(a.OB[club], b.OB[club]) ||
            a.DB[club] != b.DB[club] || !same(a.Tore[club], b.Tore[club])) {
            return false;
        }
    }
    for (int slot = 1; slot <= 24; ++slot) {
        if (a.TeamName[slot] != b.TeamName[slot] || a.Punkte[slot] != b.Punkte[slot] ||
            !same(a.Siege[slot], b.Siege[slot])) {
            return false;
        }
    }
    return true;
}

void loadWith(int clubs, const QString& path)
{
    LeagueRig rig;
    rig.league.startUp();
    rig.league.chooseClubCount(clubs);
    // Something for a load to reset: points and a match day as a season leaves them.
    rig.arranged.Spieltag = 3;
    rig.arranged.Punkte[2] = 4;
    rig.arranged.Siege[2] = 2;
    const SeasonState before = rig.s;

    rig.dialogBackend.choose(path);
    rig.league.DataLoad();

    const QStringList errors = rig.dialogs.errors();
    if (!errors.isEmpty()) {
        check(errors.size() == 1, "one message for one refusal");
        check(errors.first().contains(path), "the message names the file");
        check(sameClubsAndSeason(rig.s, before), "a refused file changed the clubs or season");
        return;
    }
    check(rig.s.TeamDatei == path, "a loaded file becomes the team file");
    check(rig.s.Spieltag == 0 && rig.s.Punkte[2] == 0, "a load resets the season");
    for (int club = 1; club <= 12; ++club) {
        if (club > clubs) {
            check(rig.s.TeamName[club] == before.TeamName[club] &&
                      same(rig.s.MultiB[club], before.MultiB[club]),
                  "clubs above the count keep their values");
            continue;
        }
        check(!rig.s.TeamName[club].trimmed().isEmpty(), "every club read has a name");
        check(rig.s.TeamName[club].size() <= TeamFile::maxNameLength, "names are bounded");
        for (const double strength :
             {static_cast<double>(rig.s.MultiB[club]), static_cast<double>(rig.s.OB[club]),
              static_cast<double>(rig.s.DB[club])}) {
            check(std::isfinite(strength) && std::fabs(strength) <= TeamFile::largestStrength,
                  "strengths are finite and in range");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("FUZZ.KVT"));
    check(writeFileBytes(
              path, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))),
          "the input is written");
    loadWith(12, path);
    loadWith(8, path);
    return 0;
}
