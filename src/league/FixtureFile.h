#pragma once

#include "league/FixturePairRead.h"
#include "league/Outcome.h"
#include "platform/FieldReader.h"

#include <QFile>
#include <QString>
#include <memory>

namespace kalvurem {

// The season's fixture file, open for reading from "Start" to the season's end. It is
// read a pair at a time, whatever the layout of the pairs over lines.
class FixtureFile
{
public:
    // The open file, or why it could not be opened as the file system says it.
    static Result<std::unique_ptr<FixtureFile>> open(const QString& path);

    const QString& path() const { return path_; }

    FixturePairRead readPair();

    // A match day that cannot be played puts the file back where the day began, so that
    // the next attempt reads the same pairs.
    qint64 position() const { return fields_.position(); }
    bool rewindTo(qint64 position) { return fields_.seek(position); }

private:
    explicit FixtureFile(const QString& path);

    QString path_;
    QFile file_;
    FieldReader fields_;
};

} // namespace kalvurem
