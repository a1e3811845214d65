#include "league/BuiltInClubs.h"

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

} // namespace kalvurem
