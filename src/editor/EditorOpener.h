#pragma once

#include <QObject>
#include <QPointer>

namespace kalvurem {

class DialogBackend;
class Dialogs;
class Edit;

// The main window's way to the one team-file editor: opening it while it is closed makes
// a new window that asks for its file before it is shown; opening it while it is open
// only brings it to the front, its text untouched.
class EditorOpener final : public QObject
{
    Q_OBJECT

public:
    EditorOpener(Dialogs& dialogs, DialogBackend& dialogBackend);
    ~EditorOpener() override;

    void open();
    // The game ends: the editor closes without a question, and nothing is written.
    void closeWithoutQuestion();

    // The editor window while it exists, else null.
    Edit* editor() const;

private:
    Dialogs& dialogs_;
    DialogBackend& dialogBackend_;
    QPointer<Edit> editor_;
};

} // namespace kalvurem
