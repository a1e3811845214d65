/*
 * Runs an open or save dialog and boils its result down to a bool.
 */
#include "league/FileChoice.h"

#include "league/Dialogs.h"

namespace kalvurem {

bool chooseFile(CommonDialog& dialog, FileDialogRequest::Kind kind, Dialogs& dialogs)
{
    const bool open = kind == FileDialogRequest::Kind::Open;
    const DialogResult shown = open ? dialog.ShowOpen() : dialog.ShowSave();
    if (shown.isFailed()) {
        dialogs.showError(
            QStringLiteral("The %1 dialog cannot be shown: %2.")
                .arg(open ? QStringLiteral("load") : QStringLiteral("save"), shown.error()));
    }
    // Cancel and failure both give false; a failure was reported above, so callers just return.
    return shown.isDone();
}

} // namespace kalvurem
