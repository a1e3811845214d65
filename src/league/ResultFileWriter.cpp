#include "league/ResultFileWriter.h"

#include "league/Printer.h"
#include "league/SeasonState.h"
#include "league/TextFileTarget.h"

namespace kalvurem {

QByteArray ResultFileWriter::bytes() const
{
    TextFileTarget file;
    Printer printer(file);
    for (int club = 1; club <= s_.Teams; ++club) {
        printTeamListLine(printer, club);
    }
    printer.endLine();
    for (int slot = s_.Teams + 1; slot <= 2 * s_.Teams; ++slot) {
        printStandingsLine(printer, slot);
    }
    return file.bytes();
}

void ResultFileWriter::printTeamListLine(Printer& printer, int club) const
{
    // The strengths stand at the starts of the print zones after the name.
    printer.text(s_.TeamName[club])
        .zone()
        .number(s_.MultiB[club])
        .zone()
        .number(s_.OB[club])
        .zone()
        .number(s_.DB[club])
        .endLine();
}

void ResultFileWriter::printStandingsLine(Printer& printer, int slot) const
{
    // A name too long for its gap pushes everything from the opening parenthesis on to
    // column 27 of a line of its own, as every column move does.
    printer.number(static_cast<double>(slot - s_.Teams))
        .column(5)
        .text(QStringLiteral(" "))
        .text(s_.TeamName[slot])
        .column(27)
        .text(QStringLiteral("("))
        .text(s_.VorplatzText[slot])
        .column(31)
        .text(QStringLiteral(")"))
        .column(34)
        .number(s_.Siege[slot])
        .column(38)
        .number(s_.Unentschieden[slot])
        .column(42)
        .number(s_.Niederlagen[slot])
        .column(48)
        .number(s_.Tordifferenz[slot])
        .column(53)
        .text(s_.ToreText[slot])
        .column(57)
        .text(QStringLiteral(":"))
        .text(s_.GegentoreText[slot])
        .column(68)
        .number(s_.Punkte[slot])
        .column(72)
        .text(s_.MinuspunkteText[slot])
        .endLine();
}

} // namespace kalvurem
