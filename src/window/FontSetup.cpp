/*
 * Maps one font name to free faces Qt may use in its place, and builds the 12-point page font.
 */
#include "window/FontSetup.h"

#include <QFont>
#include <QStringList>

namespace kalvurem {

void installFontSubstitutes()
{
    const QStringList comicFaces{QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), comicFaces);
}

QFont pageFont()
{
    return QFont(QStringLiteral("Comic Sans MS"), 12);
}

} // namespace kalvurem
