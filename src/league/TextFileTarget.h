#pragma once

#include "league/PrintTarget.h"

#include <QByteArray>

namespace kalvurem {

// A text file as a print target: exact character columns, blanks where the position moves
// without text, a carriage return and line feed at every line end, one Windows-1252 byte
// per character. It only collects the bytes; whoever owns the file writes them out, so a
// file that fails half-way is never left half-written.
class TextFileTarget final : public PrintTarget
{
public:
    qreal columnWidth() const override { return 1; }
    qreal textWidth(const QString& text) const override;
    void put(qreal x, const QString& text) override;
    void advance(qreal fromX, qreal toX) override;
    void endLine() override;

    QByteArray bytes() const { return bytes_; }

private:
    void fillTo(qreal x);

    QByteArray bytes_;
    // Characters written on the current line: the position is this column, counted from 0.
    qsizetype written_ = 0;
};

} // namespace kalvurem
