#include "window/MessageBoxDialogs.h"

#include <QMessageBox>

namespace kalvurem {

bool MessageBoxDialogs::askYesNo(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    parent_);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxDialogs::inform(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent_);
    box.exec();
}

void MessageBoxDialogs::showError(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Kal Vurem"), text, QMessageBox::Ok,
                    parent_);
    box.exec();
}

} // namespace kalvurem
