#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>

namespace kalvurem {

// How a call on the common dialog ended: the user chose a file (or the help viewer was
// started), the user closed the dialog without a choice, or something failed with a reason.
class DialogResult
{
public:
    static DialogResult done() { return DialogResult(Status::Done, {}); }
    static DialogResult cancelled() { return DialogResult(Status::Cancelled, {}); }
    static DialogResult failed(const QString& reason)
    {
        return DialogResult(Status::Failed, reason);
    }

    bool isDone() const { return status_ == Status::Done; }
    bool isCancelled() const { return status_ == Status::Cancelled; }
    bool isFailed() const { return status_ == Status::Failed; }
    // Why it failed; empty unless it did.
    const QString& error() const { return error_; }

private:
    enum class Status
    {
        Done,
        Cancelled,
        Failed,
    };

    DialogResult(Status status, QString error) : status_(status), error_(std::move(error)) {}

    Status status_;
    QString error_;
};

// One filter entry of a file dialog: what the user reads and the names it offers.
struct FileFilter
{
    QString description;  // "Kal Vurem Teams (*.KVT)"
    QStringList patterns; // "*.kvt"
};

// What the window system is asked to show for one file dialog.
struct FileDialogRequest
{
    enum class Kind
    {
        Open,
        Save,
    };

    Kind kind = Kind::Open;
    QString title;
    QList<FileFilter> filters;
    int selectedFilter = 0; // index into filters, from 0
    QString offeredName;    // the full path offered at opening; empty for none
};

// What the window system answered: the path as the user chose or typed it, before the
// default extension is applied.
struct FileDialogAnswer
{
    DialogResult result = DialogResult::cancelled();
    QString path;
};

// The part of the common dialog that needs a window system: the game implements it with
// Qt's own file dialogs and its help viewer, tests with scripted answers.
class DialogBackend
{
public:
    virtual ~DialogBackend() = default;

    // Shows the file dialog modally and returns when it closes.
    virtual FileDialogAnswer pickFile(const FileDialogRequest& request) = 0;
    // Starts the help viewer on the help file; nothing waits for the viewer.
    virtual DialogResult showHelp(const QString& helpFile, int helpCommand) = 0;
};

// The common dialog a window holds: properties that keep their values from one use to
// the next, and the operations that show a file dialog or start the help viewer.
class CommonDialog
{
public:
    explicit CommonDialog(DialogBackend& backend) : backend_(backend) {}

    QString DialogTitle;
    // Descriptions and patterns joined by "|": "Kal Vurem Teams (*.KVT)|*.kvt".
    QString Filter;
    std::int16_t FilterIndex = 0;
    // Appended to a chosen name whose last part has no extension; with or without its dot.
    QString DefaultExt;
    std::int32_t Flags = 0;
    bool CancelError = false;
    // After a file dialog ended with a choice, the chosen file's full path; a name set
    // before is offered when the next file dialog opens.
    QString FileName;
    QString HelpFile;
    std::int16_t HelpCommand = 0;
    // The help command that shows the help file's contents page, the one the game uses.
    static constexpr std::int16_t helpContents = 3;

    // Show the open or the save dialog. Done: FileName holds the chosen path. Cancelled:
    // the dialog was closed without a choice (CancelError on); with CancelError off a
    // cancel comes back as Done and leaves FileName as it was. Failed: the reason.
    DialogResult ShowOpen();
    DialogResult ShowSave();
    // Start the help viewer with HelpFile and HelpCommand.
    DialogResult ShowHelp();

    // The filter entries that Filter describes, in order.
    static QList<FileFilter> parseFilter(const QString& filter);
    // The name with DefaultExt appended when its last part has no extension.
    static QString withDefaultExtension(const QString& path, const QString& defaultExt);

private:
    DialogResult showFileDialog(FileDialogRequest::Kind kind);

    DialogBackend& backend_;
};

} // namespace kalvurem
