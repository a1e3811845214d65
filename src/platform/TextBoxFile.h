#pragma once

#include "platform/Outcome.h"

#include <QByteArray>
#include <QString>

namespace kalvurem {

// What a file shows as text in a text box.
struct TextBoxContent
{
    // Lines separated by '\n', whatever the file's line ends were.
    QString text;
    // For rich text that is damaged: what is wrong with it; the text is what could be read.
    QString damage;
};

// The files behind the editor's text box: a file the user picks is read whole and shown
// as text, rich text by its plain text; the text goes back as a plain-text file.
class TextBoxFile
{
public:
    // Far more than any team file, and little enough to hold and show at once.
    static constexpr qint64 maxBytes = 16 * 1024 * 1024;
    // The longest line the text box is given, in characters. The box lays the cursor's
    // line out again whole at every blink: at this length the idle editor stays under 3 %
    // of a core even with a screenful of such lines in Chinese, where one line of a
    // megabyte holds half a core. A team file, all its clubs on one line, stays far below.
    static constexpr qsizetype maxLineLength = 4 * 1024;

    // A rich-text file (it begins with "{\rtf") by its plain text; any other file as its
    // characters, in Windows-1252 or, when it is valid UTF-8 with multi-byte sequences,
    // in UTF-8. Only a regular file of at most maxBytes is read, and only when none of
    // the lines it shows (a rich-text file's lines of plain text) is longer than
    // maxLineLength. A refusal says why: "it is a folder", "line 3 is longer than …".
    static Result<TextBoxContent> loadAsRichText(const QString& path);
    // Any file as its characters, rich text or not.
    static Result<TextBoxContent> loadAsPlainText(const QString& path);

    // Writes the text as plain text, every line ended by CR LF, or says why it could not
    // ("it is a folder", the system's reason). The file holds Windows-1252 when every character has
    // a byte there and those bytes do not read as UTF-8 (as "Ã¤" would, for "ä"), else
    // UTF-8: loaded again, it gives back exactly the text typed. It is written whole or
    // not at all: an existing file stays as it was when the save fails.
    static Outcome save(const QString& path, const QString& text);

    // The bytes that save writes for the text.
    static QByteArray plainTextBytes(const QString& text);
};

} // namespace kalvurem
