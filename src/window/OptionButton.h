#pragma once

#include <QRadioButton>

namespace kalvurem {

// One of the two choices in an option frame. The whole button area takes the click, not
// only its indicator and caption, and tabbing into a frame lands on its selected choice,
// so the Tab key moves from frame to frame.
class OptionButton final : public QRadioButton
{
    Q_OBJECT

public:
    OptionButton(const QString& caption, QWidget* parent);

protected:
    bool hitButton(const QPoint& pos) const override;
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace kalvurem
