#pragma once

#include "league/Dialogs.h"

class QWidget;

namespace kalvurem {

// The game's questions and reports as modal message boxes over the main window.
class MessageBoxDialogs final : public Dialogs
{
public:
    // The boxes stand over the window in use, else over the parent.
    explicit MessageBoxDialogs(QWidget* parent) : parent_(parent) {}

    bool askYesNo(const QString& text, const QString& title) override;
    void inform(const QString& text, const QString& title) override;
    void showError(const QString& text) override;

private:
    QWidget* parent_;
};

} // namespace kalvurem
