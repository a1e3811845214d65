#pragma once

#include "platform/CommonDialog.h"

namespace kalvurem {

class Dialogs;

// Shows the common dialog's open or save dialog as it is set up, and tells whether the
// user chose a file; its path is then in FileName. A cancel ends the operation quietly; a
// dialog that cannot be shown is reported ("The load dialog cannot be shown: …."), and the
// operation ends too.
bool chooseFile(CommonDialog& dialog, FileDialogRequest::Kind kind, Dialogs& dialogs);

} // namespace kalvurem
