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
        while (lines_.size() <= line_) {
            lines_.append(QString());
        }
        QString& line = lines_[line_];
        const int column = static_cast<int>(x);
        if (line.size() < column) {
            line.append(QString(column - line.size(), QChar(' ')));
        }
        line.replace(column, text.size(), text);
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
    QStringList lines_;
    int line_ = 0;
    int clears_ = 0;
};

} // namespace kalvurem::testing
