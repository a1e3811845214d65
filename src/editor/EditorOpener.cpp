#include "editor/EditorOpener.h"

#include "editor/Edit.h"

namespace kalvurem {

EditorOpener::EditorOpener(Dialogs& dialogs, DialogBackend& dialogBackend)
    : dialogs_(dialogs), dialogBackend_(dialogBackend)
{
}

EditorOpener::~EditorOpener()
{
    // The window has no parent to take it along.
    delete editor_.data();
}

void EditorOpener::open()
{
    if (editor_) {
        editor_->setWindowState(editor_->windowState() & ~Qt::WindowMinimized);
        editor_->raise();
        editor_->activateWindow();
        return;
    }
    auto* editor = new Edit(dialogs_, dialogBackend_);
    editor_ = editor;
    // Closed is closed at once, though the window itself goes a moment later.
    connect(editor, &Edit::closed, this, [this] { editor_ = nullptr; });
    editor->loadStep();
    editor->show();
    // The text area has the focus in a window that has it, window manager or not.
    editor->raise();
    editor->activateWindow();
}

Edit* EditorOpener::editor() const
{
    return editor_;
}

void EditorOpener::closeWithoutQuestion()
{
    if (editor_) {
        editor_->close();
    }
}

} // namespace kalvurem
