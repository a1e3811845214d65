#pragma once

#include <QTextBrowser>

namespace kalvurem {

// The help viewer's text area. It shows only the text it is given: pictures, style sheets
// and pages that a help file names are never read, so a help file cannot make the viewer
// open another file, a device or a FIFO, or reach the network.
class HelpBrowser final : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace kalvurem
