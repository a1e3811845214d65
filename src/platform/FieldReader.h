#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

class QIODevice;

namespace kalvurem {

// Reads a sequential text file field by field, as the game's data files are written:
// a field ends at a comma or at a line end (CR LF, LF or CR), and blanks before a field
// are skipped. A field in double quotes may hold commas and line ends; the quotes are not
// part of it, and whatever stands between the closing quote and the end of the field is
// dropped. Fields come back as the bytes that stand in the file: what they mean, and in
// which code page, is the business of the format that reads them.
class FieldReader
{
public:
    explicit FieldReader(QIODevice& device) : device_(device) {}

    // The next field, or nothing when the file holds no further field. An empty line, or
    // a comma right before a line end, gives an empty field.
    std::optional<QByteArray> next();

    // Where the next field starts looking, so that a caller can come back to it.
    qint64 position() const;
    bool seek(qint64 position);

private:
    std::optional<char> take();
    bool peekIs(char wanted);
    QByteArray quotedRest();
    void finishLineEnd(char last);

    QIODevice& device_;
};

} // namespace kalvurem
