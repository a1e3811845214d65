/*
 * Prints the page top to bottom from the season, which it only reads. Each row is one chain closed
 * by endLine(), so the next starts at column 1.
 */
#include "league/SetupPage.h"

#include "league/Printer.h"
#include "league/SeasonState.h"

namespace kalvurem {

namespace {

// The headings and the club rows share these columns, so changing one moves both together.
constexpr int valueColumn = 35;
constexpr int obColumn = 45;
constexpr int dbColumn = 55;

void printSetting(Printer& printer, const QString& label, const Number& value)
{
    printer.text(label).column(valueColumn).number(value).endLine();
}

} // namespace

void printSetupPage(Printer& printer, const SeasonState& season)
{
    // Closes a line left open by an earlier call; after home() it leaves the first line empty.
    printer.endLine();
    printer.text(QStringLiteral("  Name:")).column(valueColumn).text(season.Turniername).endLine();
    printer.endLine();
    printSetting(printer, QStringLiteral("  Points Win:"), season.PS);
    printSetting(printer, QStringLiteral("  Points Draw:"), season.PU);
    printSetting(printer, QStringLiteral("  Game Days:"), season.Spieltage);
    printer.endLine();
    printer.endLine();
    printer.column(valueColumn)
        .text(QStringLiteral("MultiB"))
        .column(obColumn)
        .text(QStringLiteral("OB"))
        .column(dbColumn)
        .text(QStringLiteral("DB"))
        .endLine();
    // With Teams at 0 only the headings appear; above 12 the checked strength tables throw.
    for (int club = 1; club <= season.Teams; ++club) {
        printer.text(QStringLiteral("  "))
            .text(season.TeamName[club])
            .column(valueColumn)
            .number(season.MultiB[club])
            .column(obColumn)
            .number(season.OB[club])
            .column(dbColumn)
            .number(season.DB[club])
            .endLine();
    }
}

} // namespace kalvurem
