#pragma once

#include "league/Number.h"

#include <QString>

namespace kalvurem {

class Printer;

// The two kinds of line a match-day page is made of, shared by the match day itself and
// by its reprint, so both pages read alike.

// " 3 .Game Day - KalVurem", then an empty line.
void printMatchDayHeading(Printer& printer, const Number& matchDay, const QString& tournament);

// Home club from column 3, the dash at 25, the away club from 28 and the score from 55.
void printResultLine(Printer& printer, const QString& homeName, const QString& awayName,
                     const Number& homeGoals, const Number& awayGoals);

} // namespace kalvurem
