#pragma once

#include "platform/Outcome.h"

#include <QPlainTextEdit>

namespace kalvurem {

// The editor's text area: it shows a file's text for editing, loads it from a file and
// saves it back as plain text. Lines are never wrapped, so every line of a team file
// stays one line on the screen; scroll bars appear when the text is larger than the box.
class RichTextBox final : public QPlainTextEdit
{
    Q_OBJECT

public:
    enum FileType
    {
        rtfRTF = 0,  // rich text; a file that is not rich text is read as plain text
        rtfText = 1, // plain text
    };

    explicit RichTextBox(QWidget* parent = nullptr);

    // Replaces the box's content with the file's text: rich text by its plain text, any
    // other file as its lines. Refused: the box is as it was.
    Outcome LoadFile(const QString& path, FileType fileType);
    // After a load of damaged rich text: what is wrong with the file, for the user to
    // know that the text may be incomplete; empty otherwise.
    const QString& loadWarning() const { return loadWarning_; }

    // Writes the box's text to the file as plain text, creating or replacing it whole.
    // Refused: an existing file is as it was.
    Outcome SaveFile(const QString& path, FileType fileType) const;

    // The text as lines separated by '\n', every character as typed.
    QString text() const;

private:
    QString loadWarning_;
};

} // namespace kalvurem
