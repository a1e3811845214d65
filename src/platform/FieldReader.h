#pragma once

#include "platform/FieldRead.h"

#include <QByteArray>
#include <QtGlobal>

class QIODevice;

namespace kalvurem {

// Reads a sequential text file field by field, as the game's data files are written:
// a field ends at a comma or at a line end (CR LF, LF or CR), and blanks before a field
// are skipped. A field in double quotes may hold commas and line ends; the quotes are not
// part of it, and whatever stands between the closing quote and the end of the field is
// left out of its text and handed back apart. Which quote closes a field is the format's
// choice (Quotes). Fields come back as the bytes that stand in the file: what they mean,
// and in which code page, is the business of the format that reads them.
//
// A field may take up at most a limit of bytes in the file, blanks, quotes and the text
// after the closing quote included. One that runs on past it is reported as too long as
// soon as the limit is passed, so a file that is one endless field costs no more memory or
// time than the limit: the reader is then in the middle of that field, and a caller
// refuses the file or seeks back to a position it reported.
class FieldReader
{
public:
    // Far above any field of the game's files, which hold numbers and club names.
    static constexpr qsizetype defaultMaxFieldBytes = 64 * 1024;

    // How a quote inside a field in quotes is read.
    enum class Quotes
    {
        // The first quote after the opening one closes the field, as the fixture files
        // have always been read.
        FirstQuoteCloses,
        // Two quotes in a row stand for one quote of the text, as spreadsheets and CSV
        // writers write a name that holds a quote; a single quote closes the field.
        DoubledQuoteIsAQuote,
    };

    explicit FieldReader(QIODevice& device, qsizetype maxFieldBytes = defaultMaxFieldBytes,
                         Quotes quotes = Quotes::FirstQuoteCloses);

    // The next field. An empty line, or a comma right before a line end, gives an empty
    // field.
    FieldRead read();

    qsizetype maxFieldBytes() const { return maxFieldBytes_; }

    // Skips a UTF-8 byte-order mark, as some text editors write at the start of a file.
    // Call it before the first field.
    void skipUtf8ByteOrderMark();

    // Where the next field starts looking, so that a caller can come back to it.
    qint64 position() const;
    bool seek(qint64 position);

private:
    // The next byte of the file, or -1 at its end; peek leaves it to be taken.
    int take();
    int peek();
    bool refill();
    void finishLineEnd(int last);

    QIODevice& device_;
    const qsizetype maxFieldBytes_;
    const Quotes quotes_;
    // Bytes read ahead from the device in chunks, so that a field costs no device call per
    // byte; filled_ bytes of it hold data, and unread_ is where the next one stands.
    QByteArray chunk_;
    qsizetype filled_ = 0;
    qsizetype unread_ = 0;
};

} // namespace kalvurem
