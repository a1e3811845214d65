#include "art/FontSetup.h"

#include <QFont>
#include <QStringList>

namespace kalvurem {

void installFontSubstitutes()
{
    const QStringList comicFaces{QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), comicFaces);
    // The info screen's title face; Klaudia is cut after Celtic inscriptions.
    const QStringList vikingFaces{QStringLiteral("Klaudia"), QStringLiteral("DejaVu Serif")};
    QFont::insertSubstitutions(QStringLiteral("Viking"), vikingFaces);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    // Same widths as Courier New, so the editor's columns line up as they were typed.
    const QStringList courierFaces{QStringLiteral("Liberation Mono"),
                                   QStringLiteral("DejaVu Sans Mono")};
    QFont::insertSubstitutions(QStringLiteral("Courier New"), courierFaces);
}

QFont pageFont()
{
    return QFont(QStringLiteral("Comic Sans MS"), 12);
}

QFont smallFont()
{
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(8.25);
    return font;
}

} // namespace kalvurem
