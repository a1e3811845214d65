#include "editor/RichTextBox.h"

#include "platform/TextBoxFile.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace kalvurem {

RichTextBox::RichTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(9.75);
    setFont(courier);
    setLineWrapMode(QPlainTextEdit::NoWrap);

    // The empty document's one paragraph is set a little larger than the box's own font:
    // what is typed into it before any file is loaded comes in that size.
    QTextCharFormat paragraph;
    paragraph.setFontPointSize(10);
    QTextCursor cursor(document());
    cursor.setBlockCharFormat(paragraph);
    cursor.setCharFormat(paragraph);
    setTextCursor(cursor);
}

Outcome RichTextBox::LoadFile(const QString& path, FileType fileType)
{
    const Result<TextBoxContent> loaded = fileType == rtfText ? TextBoxFile::loadAsPlainText(path)
                                                              : TextBoxFile::loadAsRichText(path);
    if (!loaded.isOk()) {
        return Outcome::refused(
            QStringLiteral("The file \"%1\" cannot be loaded: %2.").arg(path, loaded.message()));
    }
    const TextBoxContent& content = loaded.value();
    // Straight into the document, so the text comes in the box's own font.
    document()->setPlainText(content.text);
    moveCursor(QTextCursor::Start);
    loadWarning_ = content.damage.isEmpty()
                       ? QString()
                       : QStringLiteral("The rich text in \"%1\" is damaged: %2. The editor shows "
                                        "its text as far as it could be read.")
                             .arg(path, content.damage);
    return Outcome::done();
}

Outcome RichTextBox::SaveFile(const QString& path, FileType fileType) const
{
    if (fileType != rtfText) {
        return Outcome::refused(
            QStringLiteral("The file \"%1\" cannot be saved: the editor writes plain text only.")
                .arg(path));
    }
    const Outcome saved = TextBoxFile::save(path, text());
    if (saved.isRefused()) {
        return Outcome::refused(
            QStringLiteral("The file \"%1\" cannot be saved: %2.").arg(path, saved.message()));
    }
    return Outcome::done();
}

QString RichTextBox::text() const
{
    // The raw text keeps no-break spaces, which toPlainText() turns into blanks; paragraph
    // ends and the line breaks Shift+Enter makes are line ends of a plain-text file.
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return raw;
}

} // namespace kalvurem
