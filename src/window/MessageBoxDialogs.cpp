#include "window/MessageBoxDialogs.h"

#include "art/WindowInUse.h"
#include "league/Captions.h"

#include <QMessageBox>

namespace kalvurem {

namespace {

// What a box says may quote a file or what the user typed: it is shown as the characters it
// holds, never as markup that could draw pictures or open links.
void showAsPlainText(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
}

} // namespace

bool MessageBoxDialogs::askYesNo(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    windowInUse(parent_));
    showAsPlainText(box);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxDialogs::inform(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, windowInUse(parent_));
    showAsPlainText(box);
    box.exec();
}

void MessageBoxDialogs::showError(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, gameTitle, text, QMessageBox::Ok, windowInUse(parent_));
    showAsPlainText(box);
    box.exec();
}

} // namespace kalvurem
