#include "platform/FieldReader.h"

#include <QIODevice>

#include <cstring>

namespace kalvurem {

namespace {

// Large enough that a whole fixture or team file is one or two device reads.
constexpr qsizetype chunkBytes = 16 * 1024;

bool isBlank(int c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(int c)
{
    return c == '\r' || c == '\n';
}

bool endsField(int c)
{
    return c < 0 || c == ',' || isLineEnd(c);
}

} // namespace

FieldReader::FieldReader(QIODevice& device, qsizetype maxFieldBytes, Quotes quotes)
    : device_(device), maxFieldBytes_(maxFieldBytes), quotes_(quotes)
{
}

bool FieldReader::refill()
{
    if (chunk_.size() != chunkBytes) {
        chunk_.resize(chunkBytes);
    }
    const qint64 got = device_.read(chunk_.data(), chunkBytes);
    unread_ = 0;
    filled_ = got > 0 ? static_cast<qsizetype>(got) : 0;
    return filled_ > 0;
}

int FieldReader::take()
{
    if (unread_ == filled_ && !refill()) {
        return -1;
    }
    return static_cast<unsigned char>(chunk_.constData()[unread_++]);
}

int FieldReader::peek()
{
    if (unread_ == filled_ && !refill()) {
        return -1;
    }
    return static_cast<unsigned char>(chunk_.constData()[unread_]);
}

qint64 FieldReader::position() const
{
    // The device stands after what was read ahead; the caller's place is where the next
    // unread byte was.
    return device_.pos() - (filled_ - unread_);
}

bool FieldReader::seek(qint64 position)
{
    unread_ = 0;
    filled_ = 0;
    return device_.seek(position);
}

void FieldReader::skipUtf8ByteOrderMark()
{
    if (unread_ == filled_) {
        refill();
    }
    static constexpr char mark[] = "\xEF\xBB\xBF";
    if (filled_ - unread_ >= 3 && std::memcmp(chunk_.constData() + unread_, mark, 3) == 0) {
        unread_ += 3;
    }
}

FieldRead FieldReader::read()
{
    FieldRead field;
    // Every byte the field takes up in the file counts against the limit, so that neither
    // what is kept nor what is skipped can run on without end.
    qsizetype span = 0;
    const auto withinLimit = [&] { return ++span <= maxFieldBytes_; };
    const auto cutShort = [&] {
        field.status = FieldRead::Status::TooLong;
        return field;
    };

    int c = take();
    while (isBlank(c)) {
        if (!withinLimit()) {
            return cutShort();
        }
        c = take();
    }
    if (c < 0) {
        return field;
    }
    field.status = FieldRead::Status::Field;
    if (c == '"') {
        if (!withinLimit()) {
            return cutShort();
        }
        c = take();
        for (;;) {
            while (c >= 0 && c != '"') {
                if (!withinLimit()) {
                    return cutShort();
                }
                field.text.append(static_cast<char>(c));
                c = take();
            }
            if (c < 0) {
                break;
            }
            if (!withinLimit()) {
                return cutShort();
            }
            c = take();
            if (c != '"' || quotes_ != Quotes::DoubledQuoteIsAQuote) {
                break;
            }
            // The second quote of a pair, and the one quote of the text it makes.
            if (!withinLimit()) {
                return cutShort();
            }
            field.text.append('"');
            c = take();
        }
        // Text after the closing quote is no part of the field's text; the field still
        // ends only at the next comma or line end.
        while (!endsField(c)) {
            if (!withinLimit()) {
                return cutShort();
            }
            if (!field.afterQuote.isEmpty() || !isBlank(c)) {
                field.afterQuote.append(static_cast<char>(c));
            }
            c = take();
        }
        while (!field.afterQuote.isEmpty() && isBlank(field.afterQuote.back())) {
            field.afterQuote.chop(1);
        }
    } else {
        while (!endsField(c)) {
            if (!withinLimit()) {
                return cutShort();
            }
            field.text.append(static_cast<char>(c));
            c = take();
        }
    }
    if (c >= 0) {
        finishLineEnd(c);
    }
    return field;
}

void FieldReader::finishLineEnd(int last)
{
    // CR LF is one line end, not a line end followed by an empty line.
    if (last == '\r' && peek() == '\n') {
        take();
    }
}

} // namespace kalvurem
