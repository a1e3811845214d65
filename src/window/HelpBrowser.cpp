#include "window/HelpBrowser.h"

#include <QImage>

namespace kalvurem {

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    // Links are the viewer's to follow, and only to its own topics.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant HelpBrowser::loadResource(int type, const QUrl&)
{
    // An empty answer would make the document read the file itself, so every resource gets
    // a stand-in: a blank picture for an image, an empty text for anything else.
    if (type == QTextDocument::ImageResource) {
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
    return QString();
}

} // namespace kalvurem
