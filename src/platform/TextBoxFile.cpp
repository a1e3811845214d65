#include "platform/TextBoxFile.h"

#include "platform/Cp1252.h"
#include "platform/RichTextReader.h"
#include "platform/TextDecoding.h"
#include "platform/UserFile.h"
#include "platform/WholeFile.h"

#include <QFileInfo>

namespace kalvurem {

namespace {

// CR LF, a lone CR and a lone LF all end a line.
QString withNewlines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

TextBoxContent load(const QString& path, bool richTextToo)
{
    Result<QByteArray> read = readUserFile(path, TextBoxFile::maxBytes);
    if (!read.isOk()) {
        return {false, {}, read.message(), {}};
    }
    const QByteArray bytes = std::move(read).value();
    if (richTextToo && RichTextReader::isRichText(bytes)) {
        RichTextReading reading = RichTextReader::read(bytes);
        return {true, std::move(reading.text), {}, std::move(reading.damage)};
    }
    return {true, withNewlines(decodeUserText(bytes)), {}, {}};
}

} // namespace

TextBoxContent TextBoxFile::loadAsRichText(const QString& path)
{
    return load(path, true);
}

TextBoxContent TextBoxFile::loadAsPlainText(const QString& path)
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
    if (std::optional<QByteArray> bytes = toCp1252Exactly(lines)) {
        return *std::move(bytes);
    }
    return lines.toUtf8();
}

QString TextBoxFile::save(const QString& path, const QString& text)
{
    if (path.isEmpty()) {
        return QStringLiteral("no file name was given");
    }
    // Replacing a folder, a FIFO or a device with a file is never what a save means.
    const QFileInfo target(path);
    if (target.isDir()) {
        return QStringLiteral("it is a folder");
    }
    if (target.exists() && !target.isFile()) {
        return QStringLiteral("it is no regular file");
    }

    const Outcome written = writeWholeFile(path, plainTextBytes(text));
    return written.isDone() ? QString() : written.message();
}

} // namespace kalvurem
