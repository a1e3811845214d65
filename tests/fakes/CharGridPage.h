#pragma once

#include "league/PageSurface.h"

#include <QString>
#include <QStringList>

namespace kalvurem::testing {

// A page of fixed character cells: every character is one column wide, so tests read the
// printed page as lines of text, column for column.
class CharGridPage final : public PageSurface
{
public:
    qreal columnWidth() const override { return 1; }
    qreal textWidth(const QString& text) const override { return text.size(); }

    void put(qreal x, const QString& text) override
    {
        if (lines_.size() <= line_) {
            lines_.resize(line_ + 1);
        }
        QString& line = lines_[line_];
        const int column = static_cast<int>(x);
        // The fuzz targets print thousands of pages: a line gets room for a page's width
        // at once rather than growing piece by piece, and text that lands at its end is
        // appended rather than replacing nothing.
        if (line.capacity() < lineRoom) {
            line.reserve(lineRoom);
        }
        if (line.size() < column) {
            line.resize(column, QChar(' '));
        }
        if (column == line.size()) {
            line.append(text);
        } else {
            line.replace(column, text.size(), text);
        }
    }

    void advance(qreal, qreal) override {}
    void endLine() override { ++line_; }

    void clear() override
    {
        lines_.clear();
        line_ = 0;
        ++clears_;
    }

    // The lines printed since the last clear, including empty ones that were ended.
    QStringList lines() const
    {
        QStringList all = lines_;
        while (all.size() < line_) {
            all.append(QString());
        }
        return all;
    }
    QString line(int index) const { return lines().value(index); }
    int clears() const { return clears_; }

private:
    static constexpr qsizetype lineRoom = 96;

    QStringList lines_;
    int line_ = 0;
    int clears_ = 0;
};

} // namespace kalvurem::testing
