#include "window/NameBox.h"

#include <QKeyEvent>
#include <limits>

namespace kalvurem {

NameBox::NameBox(QWidget* parent) : QLineEdit(parent)
{
    // A tournament name may be as long as the player likes; a line edit would otherwise
    // cut what is typed, pasted or written into it at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
}

void NameBox::setWindowShortcuts(QList<QKeySequence> shortcuts)
{
    windowShortcuts_ = std::move(shortcuts);
}

bool NameBox::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QKeySequence& shortcut : windowShortcuts_) {
            if (shortcut.matches(pressed) == QKeySequence::ExactMatch) {
                // Leaving the override unaccepted lets the window's shortcut fire.
                event->ignore();
                return true;
            }
        }
    }
    return QLineEdit::event(event);
}

} // namespace kalvurem
