#include "league/ResultSaving.h"

#include "league/Dialogs.h"
#include "league/FileChoice.h"
#include "league/League.h"
#include "platform/CommonDialog.h"

#include <tuple>

namespace kalvurem {

ResultSaving::ResultSaving(League& league, Dialogs& dialogs, CommonDialog& commonDialog)
    : league_(league), dialogs_(dialogs), CommonDialog1(commonDialog)
{
}

void ResultSaving::savePictureClicked()
{
    if (!dialogs_.askYesNo(QStringLiteral("Shure to save result?"),
                           QStringLiteral("Save result"))) {
        return;
    }
    // The save has shown whatever went wrong; the game goes on either way.
    std::ignore = league_.saveResultAs(QString());
}

void ResultSaving::saveResultChosen()
{
    CommonDialog1.DialogTitle = QStringLiteral("Save result");
    CommonDialog1.Filter = QStringLiteral("Kal Vurem Ergebnisse (*.KVE)|*.kve");
    CommonDialog1.FilterIndex = 1;
    CommonDialog1.Flags = 0;
    // It stays the dialog's default extension for every later use, the team-file load
    // included.
    CommonDialog1.DefaultExt = QStringLiteral(".kve");
    CommonDialog1.CancelError = true;

    if (!chooseFile(CommonDialog1, FileDialogRequest::Kind::Save, dialogs_)) {
        return;
    }

    // The name chosen in the dialog is not used: the file is named after the tournament.
    std::ignore = league_.saveResultAs(league_.season().Turniername + QStringLiteral(".kve"));
}

} // namespace kalvurem
