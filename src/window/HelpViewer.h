#pragma once

#include <QList>
#include <QWidget>

class QPushButton;
class QUrl;

namespace kalvurem {

class HelpBrowser;

// The game's help viewer: a window of its own that shows a help file written in HTML, with
// its contents page at the top and a topic for each link there. It follows links only to
// the file's own topics, and goes back along the way the reader came.
class HelpViewer final : public QWidget
{
    Q_OBJECT

public:
    // The most of a help file the viewer reads; the game's own holds a few kilobytes.
    static constexpr qint64 maxFileBytes = 1024 * 1024;

    explicit HelpViewer(QWidget* parent = nullptr);

    // Reads the help file afresh and shows its contents page. A file that cannot be read
    // is named, with the reason, in the viewer's own window.
    void showContents(const QString& path);

private:
    void followLink(const QUrl& link);
    void goToContents();
    void goBack();
    void rememberPlace();
    void updateButtons();
    bool hasTopic(const QString& name) const;

    HelpBrowser* text_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* contents_ = nullptr;
    // The places Back returns to, the latest last.
    QList<int> visited_;
    bool fileShown_ = false;
};

} // namespace kalvurem
