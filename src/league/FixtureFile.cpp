#include "league/FixtureFile.h"

#include "platform/UserFile.h"

#include <limits>
#include <optional>

namespace kalvurem {

namespace {

// A whole number as the file writes it: an optional sign, then digits; blanks after it
// are allowed. One too large for any table stands as the largest number of its sign, so
// it is refused as a club number rather than as a misspelling.
std::optional<qint64> wholeNumber(QByteArray text)
{
    while (text.endsWith(' ') || text.endsWith('\t')) {
        text.chop(1);
    }
    const qsizetype digitsFrom = (text.startsWith('-') || text.startsWith('+')) ? 1 : 0;
    if (text.size() == digitsFrom) {
        return std::nullopt;
    }
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok) {
        return text.startsWith('-') ? std::numeric_limits<qint64>::min()
                                    : std::numeric_limits<qint64>::max();
    }
    return value;
}

} // namespace

// The fields are club numbers, read by the quoting rule they have always been read by, so
// that every fixture file reads as it did: "3""" is still club 3.
FixtureFile::FixtureFile(const QString& path, std::unique_ptr<QFile> file)
    : path_(path), file_(std::move(file)),
      fields_(*file_, FieldReader::defaultMaxFieldBytes, FieldReader::Quotes::FirstQuoteCloses)
{
}

Result<std::unique_ptr<FixtureFile>> FixtureFile::open(const QString& path)
{
    // Opened as bytes: the field reader knows every kind of line end itself.
    Result<std::unique_ptr<QFile>> opening = openUserFile(path);
    if (!opening.isOk()) {
        return Result<std::unique_ptr<FixtureFile>>::refused(opening.message());
    }
    std::unique_ptr<FixtureFile> fixture(new FixtureFile(path, std::move(opening).value()));
    fixture->fields_.skipUtf8ByteOrderMark();
    return Result<std::unique_ptr<FixtureFile>>::ok(std::move(fixture));
}

FixturePairRead FixtureFile::readPair()
{
    FixturePairRead read;
    qint64* const clubs[] = {&read.pair.home, &read.pair.away};
    for (qint64* club : clubs) {
        const FieldRead found = fields_.read();
        if (found.status == FieldRead::Status::End) {
            read.status = FixturePairRead::Status::FileEnded;
            return read;
        }
        if (found.status == FieldRead::Status::TooLong) {
            read.status = FixturePairRead::Status::FieldTooLong;
            read.field = found.text;
            return read;
        }
        const QByteArray& field = found.text;
        if (field.trimmed().isEmpty()) {
            read.status = FixturePairRead::Status::EmptyField;
            return read;
        }
        const std::optional<qint64> number = wholeNumber(field);
        if (!number) {
            read.status = FixturePairRead::Status::NotWholeNumber;
            read.field = field;
            return read;
        }
        *club = *number;
    }
    return read;
}

} // namespace kalvurem
