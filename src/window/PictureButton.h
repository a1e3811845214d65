#pragma once

#include <QLabel>

namespace kalvurem {

// A picture that acts as a button: a click on it runs its command. It shows its picture
// at its own size on the black strip, with no border.
class PictureButton final : public QLabel
{
    Q_OBJECT

public:
    PictureButton(const QPixmap& picture, Qt::FocusPolicy focus, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace kalvurem
