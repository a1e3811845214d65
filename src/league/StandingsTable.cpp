#include "league/StandingsTable.h"

#include "league/League.h"
#include "league/MatchDayLines.h"
#include "league/Printer.h"
#include "league/SeasonState.h"

namespace kalvurem {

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
    printer.column(70).number(s.Punkte[slot]).column(75).text(s.MinuspunkteText[slot]).endLine();
}

void League::SpieltagTabelle()
{
    pagePrinter_.endLine();
    for (int slot = s_.Teams + 1; slot <= 2 * s_.Teams; ++slot) {
        printStandingsLine(pagePrinter_, s_, slot);
    }
}

void League::SpieltagErgebnisse()
{
    clearPage();
    printMatchDayHeading(pagePrinter_, s_.Spieltag, s_.Turniername);
    const int pairs = s_.pairsPerMatchDay();
    for (int i = 1; i <= pairs; ++i) {
        s_.Heim = s_.Paarung[i];
        s_.Gast = s_.Paarung[i + pairs];
        const int home = static_cast<int>(s_.Heim);
        const int away = static_cast<int>(s_.Gast);
        printResultLine(pagePrinter_, s_.TeamName[home], s_.TeamName[away], s_.SpielTore[home],
                        s_.SpielTore[away]);
    }
    SpieltagTabelle();
}

} // namespace kalvurem
