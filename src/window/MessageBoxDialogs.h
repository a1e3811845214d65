#pragma once

#include "league/Dialogs.h"

class QWidget;

namespace kalvurem {

// The game's questions and reports as modal message boxes over the main window.
class MessageBoxDialogs final : public Dialogs
{
public:
    explicit MessageBoxDialogs(QWidget* parent) : parent_(parent) {}

    // The window the boxes stand over; it may be created after the dialogs.
    void setParent(QWidget* parent) { parent_ = parent; }

    bool askYesNo(const QString& text, const QString& title) override;
    void inform(const QString& text, const QString& title) override;
    void showError(const QString& text) override;

private:
    QWidget* parent_;
};

} // namespace kalvurem
