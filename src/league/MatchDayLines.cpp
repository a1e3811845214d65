/*
 * Lays out the heading and result lines of a match-day page as chains of Printer calls.
 */
#include "league/MatchDayLines.h"

#include "league/Printer.h"

namespace kalvurem {

void printMatchDayHeading(Printer& printer, const Number& matchDay, const QString& tournament)
{
    printer.text(QStringLiteral(" "))
        .number(matchDay)
        .text(QStringLiteral(".Game Day"))
        .text(QStringLiteral(" - "))
        .text(tournament)
        .endLine();
    printer.endLine();
}

void printResultLine(Printer& printer, const QString& homeName, const QString& awayName,
                     const Number& homeGoals, const Number& awayGoals)
{
    // A column move starts a new line if the position is already past it, so a home name wider
    // than 22 columns pushes the dash, and what follows, one line down.
    printer.column(3)
        .text(homeName)
        .column(25)
        .text(QStringLiteral("-"))
        .column(28)
        .text(awayName)
        .column(55)
        .text(QStringLiteral("  "))
        .number(homeGoals)
        .text(QStringLiteral(":"))
        .number(awayGoals)
        .endLine();
}

} // namespace kalvurem
