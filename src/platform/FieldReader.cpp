#include "platform/FieldReader.h"

#include <QIODevice>

namespace kalvurem {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

std::optional<char> FieldReader::take()
{
    char c = 0;
    if (!device_.getChar(&c)) {
        return std::nullopt;
    }
    return c;
}

bool FieldReader::peekIs(char wanted)
{
    char c = 0;
    return device_.peek(&c, 1) == 1 && c == wanted;
}

qint64 FieldReader::position() const
{
    return device_.pos();
}

bool FieldReader::seek(qint64 position)
{
    return device_.seek(position);
}

std::optional<QByteArray> FieldReader::next()
{
    std::optional<char> c = take();
    while (c && isBlank(*c)) {
        c = take();
    }
    if (!c) {
        return std::nullopt;
    }
    if (*c == '"') {
        return quotedRest();
    }
    QByteArray field;
    while (c && *c != ',' && !isLineEnd(*c)) {
        field.append(*c);
        c = take();
    }
    if (c) {
        finishLineEnd(*c);
    }
    return field;
}

QByteArray FieldReader::quotedRest()
{
    QByteArray field;
    std::optional<char> c = take();
    while (c && *c != '"') {
        field.append(*c);
        c = take();
    }
    // Text after the closing quote belongs to no field; the field still ends only at the
    // next comma or line end.
    c = take();
    while (c && *c != ',' && !isLineEnd(*c)) {
        c = take();
    }
    if (c) {
        finishLineEnd(*c);
    }
    return field;
}

void FieldReader::finishLineEnd(char last)
{
    // CR LF is one line end, not a line end followed by an empty line.
    if (last == '\r' && peekIs('\n')) {
        take();
    }
}

} // namespace kalvurem
