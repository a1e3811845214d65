#pragma once

#include <QString>

namespace kalvurem {

// The main window's controls that the league's operations work on. The window implements
// it; tests fake it.
class WindowControls
{
public:
    virtual ~WindowControls() = default;

    // The Start/Next button.
    virtual QString commandCaption() const = 0;
    virtual void setCommandCaption(const QString& caption) = 0;
    virtual void setCommandVisible(bool visible) = 0;

    // The four option frames and the name box, shown while a season is being set up.
    virtual void setSetupControlsVisible(bool visible) = 0;

    // Writing the name box runs its change handler, as typing into it does.
    virtual void setNameBoxText(const QString& text) = 0;

    // The folder that was current when the main window was created; it never changes.
    virtual QString startupDirectory() const = 0;
};

} // namespace kalvurem
