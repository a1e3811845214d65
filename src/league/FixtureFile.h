#pragma once

#include "league/FixturePairRead.h"
#include "platform/FieldReader.h"
#include "platform/Outcome.h"

#include <QFile>
#include <QString>
#include <memory>

namespace kalvurem {

// The season's fixture file, open for reading from "Start" to the season's end. It is
// read a pair at a time, whatever the layout of the pairs over lines.
class FixtureFile
{
public:
    // The open file, or why it could not be opened: it is no regular file ("it is a FIFO"),
    // or the file system's reason. A UTF-8 byte-order mark at its start is passed over, so
    // the first match day begins after it.
    static Result<std::unique_ptr<FixtureFile>> open(const QString& path);

    const QString& path() const { return path_; }

    FixturePairRead readPair();
    // The most bytes a field may take up in the file; a longer one is refused.
    qsizetype maxFieldBytes() const { return fields_.maxFieldBytes(); }

    // A match day that cannot be played puts the file back where the day began, so that
    // the next attempt reads the same pairs.
    qint64 position() const { return fields_.position(); }
    bool rewindTo(qint64 position) { return fields_.seek(position); }

private:
    FixtureFile(const QString& path, std::unique_ptr<QFile> file);

    QString path_;
    std::unique_ptr<QFile> file_;
    FieldReader fields_;
};

} // namespace kalvurem
