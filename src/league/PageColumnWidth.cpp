#include "league/PageColumnWidth.h"

#include "league/BuiltInClubs.h"
#include "league/MatchDayLines.h"
#include "league/Printer.h"
#include "league/ReachableStandings.h"
#include "league/SeasonState.h"
#include "league/SetupPage.h"
#include "league/StandingsTable.h"

#include <QHash>

namespace kalvurem {

namespace {

void printEveryStandingsLine(Printer& printer)
{
    forEachReachableStandings([&printer](const SeasonState& s) {
        for (int slot = s.Teams + 1; slot <= 2 * s.Teams; ++slot) {
            printStandingsLine(printer, s, slot);
        }
    });
}

// The set-up page as the game starts: twelve built-in clubs of strength 1.
void printBuiltInSetupPage(Printer& printer)
{
    SeasonState s;
    s.Turniername = QStringLiteral("KalVurem");
    s.PS = 2;
    s.PU = 1;
    s.Spieltage = 22;
    s.Teams = 12;
    putBuiltInClubs(s);
    printSetupPage(printer, s);
}

// Every built-in club at home and away once; the score ends the line.
void printResultLines(Printer& printer)
{
    const auto& names = builtInClubNames();
    for (std::size_t home = 0; home < names.size(); ++home) {
        const QString& away = names[(home + 1) % names.size()];
        printResultLine(printer, names[home], away, 6, 6);
    }
}

} // namespace

qreal fittingColumnWidth(const ColumnFitMeter::TextWidth& textWidth)
{
    // The same names, signs and numbers come back in line after line; measure each once.
    QHash<QString, qreal> measured;
    ColumnFitMeter meter([&](const QString& text) {
        auto found = measured.constFind(text);
        if (found == measured.constEnd()) {
            found = measured.insert(text, textWidth(text));
        }
        return *found;
    });
    Printer printer(meter);
    printEveryStandingsLine(printer);
    printBuiltInSetupPage(printer);
    printResultLines(printer);
    return meter.narrowestColumnWidth();
}

} // namespace kalvurem
