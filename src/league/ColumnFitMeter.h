#pragma once

#include "league/PrintTarget.h"

#include <QString>
#include <functional>

namespace kalvurem {

// Measures how wide a page column must be for what is printed on it. The texts printed
// between two column moves have to end by the start of the column the second move goes
// to, or the rest of the line drops onto the next one; the last texts of a line have no
// such limit. Here every column is far wider than any text, so the print calls lay out
// exactly as written, and each gap is measured on its own: its texts' width over the
// number of columns it spans.
class ColumnFitMeter final : public PrintTarget
{
public:
    using TextWidth = std::function<qreal(const QString&)>;

    explicit ColumnFitMeter(TextWidth textWidth);

    // The narrowest column width at which every gap printed so far holds its texts; 0
    // while none has held any.
    qreal narrowestColumnWidth() const { return narrowest_; }

    qreal columnWidth() const override;
    qreal textWidth(const QString& text) const override;
    void put(qreal x, const QString& text) override;
    void advance(qreal fromX, qreal toX) override;
    void endLine() override;

private:
    TextWidth textWidth_;
    qreal narrowest_ = 0;
};

} // namespace kalvurem
