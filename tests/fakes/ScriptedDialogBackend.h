#pragma once

#include "platform/CommonDialog.h"

#include <QList>

namespace kalvurem::testing {

// File dialogs and the help viewer answered from a script; every request is kept, so a
// test can check what the dialog was set up with.
class ScriptedDialogBackend final : public DialogBackend
{
public:
    QList<FileDialogAnswer> answers; // in order; a cancel when the script runs out
    QList<FileDialogRequest> requests;
    struct HelpCall
    {
        QString helpFile;
        int helpCommand = 0;
    };
    QList<HelpCall> helpCalls;
    DialogResult helpResult = DialogResult::done();

    void choose(const QString& path) { answers.append({DialogResult::done(), path}); }
    void cancel() { answers.append({DialogResult::cancelled(), {}}); }
    void fail(const QString& reason) { answers.append({DialogResult::failed(reason), {}}); }

    FileDialogAnswer pickFile(const FileDialogRequest& request) override
    {
        requests.append(request);
        return answers.isEmpty() ? FileDialogAnswer{} : answers.takeFirst();
    }
    DialogResult showHelp(const QString& helpFile, int helpCommand) override
    {
        helpCalls.append({helpFile, helpCommand});
        return helpResult;
    }
};

} // namespace kalvurem::testing
