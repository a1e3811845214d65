#pragma once

#include <QString>
#include <QtGlobal>

namespace kalvurem {

// Where printed text goes: the main window's page or an open text file. Positions are
// measured in the target's own unit (pixels on the page, characters in a file); the
// layout rules themselves live in Printer and are the same for every target.
class PrintTarget
{
public:
    virtual ~PrintTarget() = default;

    // Width of one text column; every column has the same width.
    virtual qreal columnWidth() const = 0;
    // How far printing the text advances the position.
    virtual qreal textWidth(const QString& text) const = 0;
    // Puts the text on the current line, starting at x.
    virtual void put(qreal x, const QString& text) = 0;
    // The position moves right without text; a file fills the gap with blanks.
    virtual void advance(qreal fromX, qreal toX) = 0;
    // Ends the current line; the next text goes on the line below.
    virtual void endLine() = 0;
};

} // namespace kalvurem
