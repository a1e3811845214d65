#pragma once

#include <QByteArray>
#include <QString>

namespace kalvurem {

// What a rich-text file holds as plain text.
struct RichTextReading
{
    // Paragraphs and line breaks as '\n', tabs as '\t'.
    QString text;
    // Empty when the file was whole; otherwise what was wrong with it ("it ends before
    // all its groups are closed"), and text holds what could be read up to there.
    QString damage;
};

// Reads the text of a rich-text file and drops its formatting: the font, colour and style
// tables, pictures, document information and every destination marked as ignorable that
// the reader does not know are skipped, while the text a field shows (a link's words) is
// read also where it is marked as ignorable; escaped characters, Windows-1252 bytes and
// Unicode characters with their fallbacks are read as the characters they stand for. The
// file may come from anywhere: the reader needs one pass, holds a bounded amount of state
// besides the text, and never produces more characters than the file has bytes, whatever
// the file holds.
class RichTextReader
{
public:
    // Groups nested deeper than this are read as part of the group around them.
    static constexpr int maxGroupDepth = 1000;

    // True when the bytes begin as every rich-text file does, with "{\rtf".
    static bool isRichText(const QByteArray& bytes);

    static RichTextReading read(const QByteArray& bytes);
};

} // namespace kalvurem
