#pragma once

#include <QString>

namespace kalvurem {

// The modal message boxes the game shows. The window implements it with real message
// boxes; tests script the answers.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A question with the buttons Yes and No, Yes the default; true when Yes was chosen.
    virtual bool askYesNo(const QString& text, const QString& title) = 0;
    // A report with the information icon and a single OK button.
    virtual void inform(const QString& text, const QString& title) = 0;
    // An operation failed; the game goes on after the user has read why.
    virtual void showError(const QString& text) = 0;
};

} // namespace kalvurem
