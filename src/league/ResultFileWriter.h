#pragma once

#include <QByteArray>

namespace kalvurem {

class Printer;
struct SeasonState;

// The content of a result file: the team list in club-number order with each club's three
// strengths, one empty line, and the standings as the display slots hold them, leader
// first, at the file's own columns (each two to the left of the page's from the opening
// parenthesis on). One Windows-1252 byte per character, CR LF at every line end; a
// character the code page cannot hold is written as '?'. It reads the season and changes
// nothing in it.
class ResultFileWriter
{
public:
    explicit ResultFileWriter(const SeasonState& season) : s_(season) {}

    QByteArray bytes() const;

private:
    void printTeamListLine(Printer& printer, int club) const;
    void printStandingsLine(Printer& printer, int slot) const;

    const SeasonState& s_;
};

} // namespace kalvurem
