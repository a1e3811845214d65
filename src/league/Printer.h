#pragma once

#include "league/Number.h"
#include "league/PrintTarget.h"

#include <QString>
#include <cstdint>

namespace kalvurem {

// Lays out print calls on a target: text and number items, column moves, print zones of
// 14 columns and line ends. A print call is a chain of these steps; a call that stops
// without endLine() leaves its line open, so the next call goes on where it stopped.
//
//     printer.text("  Name:").column(35).text(name).endLine();
class Printer
{
public:
    static constexpr int zoneWidth = 14;

    explicit Printer(PrintTarget& target) : target_(target) {}

    // An item followed by the continue separator: the next step goes on where it ended.
    Printer& text(const QString& text);
    Printer& number(const Number& value);
    Printer& number(double value);
    Printer& number(float value);
    Printer& number(std::int16_t value);

    // The zone separator: on to the first zone start to the right of the position.
    Printer& zone();
    // Column move: right to the start of the column, or, when the position is already past
    // it, to that column of the next line.
    Printer& column(int column);
    // Ends the line; on its own it is the empty print call.
    Printer& endLine();

    // Back to column 1 of the first line, as after clearing the page.
    void home() { x_ = 0; }

private:
    qreal columnStart(int column) const;
    void moveTo(qreal x);

    PrintTarget& target_;
    qreal x_ = 0;
};

} // namespace kalvurem
