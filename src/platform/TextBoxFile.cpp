#include "platform/TextBoxFile.h"

#include "platform/Cp1252.h"
#include "platform/RichTextReader.h"
#include "platform/TextDecoding.h"
#include "platform/UserFile.h"
#include "platform/WholeFile.h"

namespace kalvurem {

namespace {

// CR LF, a lone CR and a lone LF all end a line.
QString withNewlines(QString text)
{
    // The pair has to go first: were each CR replaced before it, "a\r\nb" would become "a\n\nb",
    // with an empty line too many.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The number, from 1, of the first line of the text (lines separated by '\n') that holds
// more than maxLength characters, or 0 when none does. A character outside the Basic
// Multilingual Plane, two UTF-16 units, counts as one.
qsizetype firstLineLongerThan(const QString& text, qsizetype maxLength)
{
    qsizetype line = 1;
    qsizetype length = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) {
            ++line;
            length = 0;
        } else if (!c.isLowSurrogate() && ++length > maxLength) {
            return line;
        }
    }
    return 0;
}

Result<TextBoxContent> shownText(QString text, QString damage, const QString& whichLines)
{
    if (const qsizetype line = firstLineLongerThan(text, TextBoxFile::maxLineLength)) {
        return Result<TextBoxContent>::refused(
            whichLines.arg(line).arg(TextBoxFile::maxLineLength));
    }
    return Result<TextBoxContent>::ok({std::move(text), std::move(damage)});
}

Result<TextBoxContent> load(const QString& path, bool richTextToo)
{
    Result<QByteArray> read = readUserFile(path, TextBoxFile::maxBytes);
    if (!read.isOk()) {
        return Result<TextBoxContent>::refused(read.message());
    }
    const QByteArray bytes = std::move(read).value();
    if (richTextToo && RichTextReader::isRichText(bytes)) {
        RichTextReading reading = RichTextReader::read(bytes);
        return shownText(std::move(reading.text), std::move(reading.damage),
                         QStringLiteral("line %1 of its text is longer than %2 characters"));
    }
    return shownText(withNewlines(decodeUserText(bytes)), {},
                     QStringLiteral("line %1 is longer than %2 characters"));
}

} // namespace

Result<TextBoxContent> TextBoxFile::loadAsRichText(const QString& path)
{
    return load(path, true);
}

Result<TextBoxContent> TextBoxFile::loadAsPlainText(const QString& path)
{
    return load(path, false);
}

QByteArray TextBoxFile::plainTextBytes(const QString& text)
{
    QString lines = withNewlines(text);
    if (!lines.isEmpty() && !lines.endsWith(QLatin1Char('\n'))) {
        lines.append(QLatin1Char('\n'));
    }
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // A file that is valid UTF-8 with a multi-byte sequence is read as UTF-8, so
    // Windows-1252 bytes that happen to be such ("Ã¤" is C3 A4, the UTF-8 of "ä") would
    // come back as other characters; in UTF-8 the text comes back as typed.
    std::optional<QByteArray> bytes = toCp1252Exactly(lines);
    if (bytes && !isMultiByteUtf8(*bytes)) {
        return *std::move(bytes);
    }
    return lines.toUtf8();
}

Outcome TextBoxFile::save(const QString& path, const QString& text)
{
    if (path.isEmpty()) {
        return Outcome::refused(QStringLiteral("no file name was given"));
    }
    return writeWholeFile(path, plainTextBytes(text));
}

} // namespace kalvurem
