#include "league/TextFileTarget.h"

#include "platform/Cp1252.h"

#include <QtMath>

namespace kalvurem {

qreal TextFileTarget::textWidth(const QString& text) const
{
    // The width is what the text takes in the file, so it matches what put() writes even
    // for characters that need two UTF-16 units.
    return static_cast<qreal>(toCp1252(text).size());
}

void TextFileTarget::put(qreal x, const QString& text)
{
    fillTo(x);
    const QByteArray encoded = toCp1252(text);
    bytes_.append(encoded);
    written_ += encoded.size();
}

void TextFileTarget::advance(qreal, qreal toX)
{
    fillTo(toX);
}

void TextFileTarget::endLine()
{
    bytes_.append("\r\n");
    written_ = 0;
}

void TextFileTarget::fillTo(qreal x)
{
    // Columns in a file are whole characters; the file's own count, not the caller's
    // starting point, decides how many blanks are missing.
    const qsizetype column = qRound64(x);
    if (column > written_) {
        bytes_.append(QByteArray(column - written_, ' '));
        written_ = column;
    }
}

} // namespace kalvurem
