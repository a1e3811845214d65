#include "platform/TextBoxFile.h"

#include "platform/Cp1252.h"
#include "platform/RichTextReader.h"
#include "platform/TextDecoding.h"
#include "platform/UserFile.h"

#include <QFileInfo>
#include <QSaveFile>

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
    UserFileContent content = readUserFile(path, TextBoxFile::maxBytes);
    if (!content.ok) {
        return {false, {}, content.error, {}};
    }
    if (richTextToo && RichTextReader::isRichText(content.bytes)) {
        RichTextReading reading = RichTextReader::read(content.bytes);
        return {true, std::move(reading.text), {}, std::move(reading.damage)};
    }
    return {true, withNewlines(decodeUserText(content.bytes)), {}, {}};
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

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    const QByteArray bytes = plainTextBytes(text);
    // The write only fills Qt's buffer; the flush is where a full disk shows. commit()
    // would not see a failed flush and would put the cut-short file in the old one's place.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

} // namespace kalvurem
