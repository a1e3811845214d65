/*
 * Prints one ranked club by absolute column moves, so a short or empty text never shifts what
 * follows; rankStandings() must have filled the slot first.
 */
#include "league/StandingsTable.h"

#include "league/Printer.h"
#include "league/SeasonState.h"

namespace kalvurem {

// With 12 clubs, slot 13 prints rank 1 and slot 24 rank 12.
void printStandingsLine(Printer& printer, const SeasonState& s, int slot)
{
    // Five joined print calls make one line; only the last one ends it.
    printer.number(static_cast<double>(slot - s.Teams))
        .column(5)
        .text(QStringLiteral(" "))
        .text(s.TeamName[slot])
        .column(29);
    printer.text(QStringLiteral("("))
        .text(s.VorplatzText[slot])
        .column(33)
        .text(QStringLiteral(")"))
        .column(36);
    printer.number(s.Siege[slot])
        .column(40)
        .number(s.Unentschieden[slot])
        .column(44)
        .number(s.Niederlagen[slot]);
    printer.column(50)
        .number(s.Tordifferenz[slot])
        .column(55)
        .text(s.ToreText[slot])
        .column(59)
        .text(QStringLiteral(":"))
        .text(s.GegentoreText[slot]);
    // The minus points text is empty unless a win counts 2 and a draw 1.
    printer.column(70).number(s.Punkte[slot]).column(75).text(s.MinuspunkteText[slot]).endLine();
}

} // namespace kalvurem
