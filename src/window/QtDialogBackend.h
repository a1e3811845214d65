#pragma once

#include "platform/CommonDialog.h"

#include <memory>

class QWidget;

namespace kalvurem {

class HelpViewer;

// The common dialog's window-system part: Qt's own file dialogs (never the desktop's
// native ones, so a full path typed into the name field and Enter choose a file), and the
// game's help viewer.
class QtDialogBackend final : public DialogBackend
{
public:
    explicit QtDialogBackend(QWidget* parent);
    ~QtDialogBackend() override;

    // The window the dialogs stand over when no window of the game is in use; it may be
    // created after the backend.
    void setParent(QWidget* parent) { parent_ = parent; }
    // The folder in which a help file given by a bare name is looked for: the game's
    // start-up folder. Until it is set, the folder that was current when the backend was
    // made.
    void setHelpFolder(const QString& folder) { helpFolder_ = folder; }

    FileDialogAnswer pickFile(const FileDialogRequest& request) override;
    // Opens the help viewer on the help file's contents page, or brings the open viewer to
    // the front and shows the contents page again; returns at once.
    DialogResult showHelp(const QString& helpFile, int helpCommand) override;

    // The one help viewer, once showHelp has made it; null before.
    HelpViewer* helpViewer() const { return helpViewer_.get(); }

private:
    QWidget* parent_;
    QString helpFolder_;
    std::unique_ptr<HelpViewer> helpViewer_;
};

} // namespace kalvurem
