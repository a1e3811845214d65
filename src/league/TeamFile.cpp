#include "league/TeamFile.h"

#include "platform/Cp1252.h"
#include "platform/FieldReader.h"
#include "platform/ShortQuote.h"
#include "platform/TextDecoding.h"
#include "platform/UserFile.h"

#include <QBuffer>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace kalvurem {

namespace {

const std::array<const char*, 4> fieldNames{"TeamName", "MultiB", "OB", "DB"};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

QByteArray withoutTrailingBlanks(QByteArray text)
{
    while (!text.isEmpty() && isBlank(text.back())) {
        text.chop(1);
    }
    return text;
}

// A strength as the file writes it: a sign, digits and one decimal point (".5" and "5."
// included), with blanks after it allowed. Exponents and any other form are refused, so
// that no number too small or too large for its type can be written.
bool isDecimalNumber(const QByteArray& text)
{
    qsizetype i = (text.startsWith('+') || text.startsWith('-')) ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

template <typename Real> std::optional<Real> decimalValue(const QByteArray& text)
{
    // from_chars takes no plus sign; the grammar above has already been checked.
    const char* first = text.constData() + (text.startsWith('+') ? 1 : 0);
    const char* last = text.constData() + text.size();
    Real value{};
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}

// Reads the records field by field, remembering which record and field it is at and where
// that field starts, so that every refusal can say where the fault lies.
class RecordReader
{
public:
    RecordReader(const QByteArray& bytes, const QString& path)
        : bytes_(bytes), path_(path), utf8_(isMultiByteUtf8(bytes)), buffer_(&bytes_),
          fields_(buffer_, TeamFile::maxFieldBytes, FieldReader::Quotes::DoubledQuoteIsAQuote)
    {
        buffer_.open(QIODevice::ReadOnly);
        // A text editor's byte-order mark is no part of the first name.
        if (utf8_) {
            fields_.skipUtf8ByteOrderMark();
            start_ = fields_.position();
        }
    }

    Result<std::vector<TeamRecord>> records(int count)
    {
        std::vector<TeamRecord> read;
        read.reserve(static_cast<std::size_t>(count));
        for (record_ = 1; record_ <= count; ++record_) {
            TeamRecord club;
            if (!name(club.TeamName) || !strength(1, club.MultiB) || !strength(2, club.OB) ||
                !strength(3, club.DB)) {
                return Result<std::vector<TeamRecord>>::refused(problem_);
            }
            read.push_back(std::move(club));
        }
        return Result<std::vector<TeamRecord>>::ok(std::move(read));
    }

private:
    bool refuse(int field, const QString& what)
    {
        problem_ = QStringLiteral(
                       "The team file \"%1\" cannot be loaded: line %2, record %3, field %4: %5.")
                       .arg(path_, QString::number(lineAt(fieldStart_)), QString::number(record_),
                            QLatin1String(fieldNames[field]), what);
        return false;
    }

    // The line, counted from 1 as a text editor counts them, on which `position` stands.
    // CR LF is one line end, as the field reader takes it.
    qint64 lineAt(qint64 position) const
    {
        qint64 line = 1;
        for (qint64 i = start_; i < position; ++i) {
            const char c = bytes_[i];
            if (c == '\n' || (c == '\r' && (i + 1 == bytes_.size() || bytes_[i + 1] != '\n'))) {
                ++line;
            }
        }
        return line;
    }

    // Where the file's last line ends: a line end at the very end of the file closes the
    // last line rather than opening an empty one after it.
    qint64 lastLineEnd() const
    {
        qint64 end = bytes_.size();
        if (end > start_ && bytes_[end - 1] == '\n') {
            --end;
        }
        if (end > start_ && bytes_[end - 1] == '\r') {
            --end;
        }
        return end;
    }

    bool atLineStart(qint64 position) const
    {
        return position == start_ || isLineEnd(bytes_[position - 1]);
    }

    // The next field of the file, read as field `field` of the current record: whole, or
    // its start when it runs on past the reader's limit. A line that holds nothing but
    // blanks is no field: blank lines between records are skipped. Nothing when the file
    // ends first, the field holds a NUL byte or text follows its closing quote, which has
    // been refused.
    std::optional<FieldRead> next(int field)
    {
        for (;;) {
            const qint64 from = fields_.position();
            FieldRead read = fields_.read();
            if (read.status == FieldRead::Status::End) {
                // A missing field is placed on the file's last line, where it would begin.
                fieldStart_ = lastLineEnd();
                if (record_ == 1 && field == 0 && from == start_) {
                    refuse(field, QStringLiteral("the file is empty"));
                } else if (field == 0) {
                    refuse(field, QStringLiteral("the file ends before this record"));
                } else {
                    refuse(field, QStringLiteral("the file ends before this field"));
                }
                return std::nullopt;
            }
            fieldStart_ = from;
            if (read.status == FieldRead::Status::TooLong) {
                return read;
            }
            const QByteArray span = bytes_.mid(from, fields_.position() - from);
            if (span.contains('\0')) {
                refuse(field, QStringLiteral("it holds a NUL byte"));
                return std::nullopt;
            }
            const bool blankLine = read.text.isEmpty() && atLineStart(from) &&
                                   std::all_of(span.cbegin(), span.cend(),
                                               [](char c) { return isBlank(c) || isLineEnd(c); });
            if (blankLine) {
                continue;
            }
            if (!read.afterQuote.isEmpty()) {
                refuse(field, QStringLiteral("the closing quote is followed by %1; a quote inside "
                                             "quotes is written twice")
                                  .arg(shortQuote(decoded(read.afterQuote))));
                return std::nullopt;
            }
            return read;
        }
    }

    bool startsQuoted() const
    {
        qint64 i = fieldStart_;
        while (i < bytes_.size() && isBlank(bytes_[i])) {
            ++i;
        }
        return i < bytes_.size() && bytes_[i] == '"';
    }

    QString decoded(const QByteArray& text) const
    {
        return utf8_ ? QString::fromUtf8(text) : fromCp1252(text);
    }

    bool nameTooLong(const QString& name)
    {
        return refuse(0, QStringLiteral("the name %1 is longer than %2 characters")
                             .arg(shortQuote(name), QString::number(TeamFile::maxNameLength)));
    }

    bool name(QString& into)
    {
        const std::optional<FieldRead> read = next(0);
        if (!read) {
            return false;
        }
        if (read->status == FieldRead::Status::TooLong) {
            return nameTooLong(decoded(read->text));
        }
        // Blanks after a name without quotes only pad it; a quoted name keeps them.
        const QByteArray bytes = startsQuoted() ? read->text : withoutTrailingBlanks(read->text);
        if (bytes.contains('\r') || bytes.contains('\n')) {
            return refuse(0, QStringLiteral("the name holds a line end"));
        }
        QString name = decoded(bytes);
        if (name.size() > TeamFile::maxNameLength) {
            return nameTooLong(name);
        }
        if (name.trimmed().isEmpty()) {
            return refuse(0, QStringLiteral("the name is empty"));
        }
        into = std::move(name);
        return true;
    }

    template <typename Real> bool strength(int field, Real& into)
    {
        const std::optional<FieldRead> read = next(field);
        if (!read) {
            return false;
        }
        const QByteArray text = withoutTrailingBlanks(read->text);
        if (read->status == FieldRead::Status::TooLong || text.size() > TeamFile::maxNumberLength) {
            return refuse(field, QStringLiteral("%1 is longer than %2 characters")
                                     .arg(shortQuote(decoded(text)),
                                          QString::number(TeamFile::maxNumberLength)));
        }
        if (text.isEmpty()) {
            return refuse(field, QStringLiteral("the field is empty"));
        }
        const std::optional<Real> value =
            isDecimalNumber(text) ? decimalValue<Real>(text) : std::nullopt;
        if (!value) {
            return refuse(field,
                          QStringLiteral("%1 is not a number").arg(shortQuote(decoded(text))));
        }
        if (std::fabs(*value) > TeamFile::largestStrength) {
            return refuse(field, QStringLiteral("%1 is not between -%2 and %2")
                                     .arg(shortQuote(decoded(text)),
                                          QString::number(TeamFile::largestStrength)));
        }
        into = *value;
        return true;
    }

    QByteArray bytes_;
    QString path_;
    bool utf8_;
    QBuffer buffer_;
    FieldReader fields_;
    qint64 start_ = 0;
    // Where the field last read began, blanks before it included; for one the file lacks,
    // the end of its last line.
    qint64 fieldStart_ = 0;
    int record_ = 0;
    QString problem_;
};

} // namespace

Result<std::vector<TeamRecord>> TeamFile::read(const QString& path, int records)
{
    const Result<QByteArray> content = readUserFile(path, maxFileBytes);
    if (!content.isOk()) {
        return Result<std::vector<TeamRecord>>::refused(
            QStringLiteral("The team file \"%1\" cannot be opened: %2.")
                .arg(path, content.message()));
    }
    return fromBytes(content.value(), path, records);
}

Result<std::vector<TeamRecord>> TeamFile::fromBytes(const QByteArray& bytes, const QString& path,
                                                    int records)
{
    return RecordReader(bytes, path).records(records);
}

} // namespace kalvurem
