/*
 * Takes clicks anywhere in the button's rectangle and hands Tab focus on to the checked option
 * beside it, if there is one.
 */
#include "window/OptionButton.h"

#include <QFocusEvent>

namespace kalvurem {

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
}

bool OptionButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void OptionButton::focusInEvent(QFocusEvent* event)
{
    const bool tabbedIn =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (tabbedIn && !isChecked()) {
        // Direct children only, so an option in another frame never takes the focus over.
        for (auto* sibling :
             parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
            if (sibling->isChecked()) {
                sibling->setFocus(event->reason());
                return;
            }
        }
    }
    QRadioButton::focusInEvent(event);
}

} // namespace kalvurem
