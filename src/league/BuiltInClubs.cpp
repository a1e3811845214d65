/*
 * Supplies the clubs a season starts with and copies them into its tables. League::startUp calls
 * this after its reset; loading a team file later overwrites the same entries.
 */
#include "league/BuiltInClubs.h"

#include "league/SeasonState.h"

namespace kalvurem {

const std::array<QString, 12>& builtInClubNames()
{
    static const std::array<QString, 12> names{
        QStringLiteral("Schwarze Rose HV  "), QStringLiteral("Weißer Schwan HV  "),
        QStringLiteral("KVV 1669 Linhir   "), QStringLiteral("Adunaic Spatlin   "),
        QStringLiteral("Allianz Glanhir   "), QStringLiteral("Milizia Metrast   "),
        QStringLiteral("Werftclub Sarlond "), QStringLiteral("GSC Lond Linhir   "),
        QStringLiteral("Lamedonia Calembel"), QStringLiteral("Vorwärts Fanuilond"),
        QStringLiteral("Anduinia Pelargir "), QStringLiteral("ASK Stahl Ithil   "),
    };
    return names;
}

void putBuiltInClubs(SeasonState& s)
{
    const auto& names = builtInClubNames();
    for (int club = 1; club <= ClubSlots<Number>::last; ++club) {
        // Club numbers start at 1 and the array at 0: club 1 takes names[0], club 12 takes
        // names[11].
        s.TeamName[club] = names[static_cast<std::size_t>(club - 1)];
        s.MultiB[club] = 1;
        s.OB[club] = 1;
        s.DB[club] = 1;
    }
}

} // namespace kalvurem
