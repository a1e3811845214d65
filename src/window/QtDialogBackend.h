#pragma once

#include "platform/CommonDialog.h"

class QWidget;

namespace kalvurem {

// The common dialog's window-system part: Qt's own file dialogs (never the desktop's
// native ones, so a full path typed into the name field and Enter choose a file).
class QtDialogBackend final : public DialogBackend
{
public:
    explicit QtDialogBackend(QWidget* parent) : parent_(parent) {}

    // The window the dialogs stand over; it may be created after the backend.
    void setParent(QWidget* parent) { parent_ = parent; }

    FileDialogAnswer pickFile(const FileDialogRequest& request) override;
    DialogResult showHelp(const QString& helpFile, int helpCommand) override;

private:
    QWidget* parent_;
};

} // namespace kalvurem
