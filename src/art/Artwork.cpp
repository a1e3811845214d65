/*
 * Loads built-in pictures by file name; an unknown name gives a null pixmap.
 */
#include "art/Artwork.h"

namespace kalvurem {

QPixmap artwork(const QString& name)
{
    return QPixmap(QStringLiteral(":/art/") + name);
}

} // namespace kalvurem
