#pragma once

#include "platform/FieldReader.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

namespace kalvurem {

// One pair of club numbers as the fixture file gives it, home club first. Nothing here
// checks the numbers against the club tables: that is up to whoever plays the pair.
struct FixturePair
{
    qint64 home = 0;
    qint64 away = 0;
};

// What reading one pair found.
struct FixturePairRead
{
    enum class Status
    {
        Complete,
        FileEnded,      // the file ended before both fields of the pair were read
        EmptyField,     // a field with nothing in it
        NotWholeNumber, // a field that does not read as a whole number
    };

    Status status = Status::Complete;
    FixturePair pair;
    QByteArray field; // the field that is not a whole number
};

// The season's fixture file, open for reading from "Start" to the season's end. It is
// read a pair at a time, whatever the layout of the pairs over lines.
class FixtureFile
{
public:
    struct Opening
    {
        std::unique_ptr<FixtureFile> file; // null when the file could not be opened
        QString error;                     // why not, as the file system says it
    };

    static Opening open(const QString& path);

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
