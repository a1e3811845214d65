#pragma once

#include <QLabel>

namespace kalvurem {

// A picture that acts as a button: a click on it runs its command. It shows its picture
// at its own size, with no border. Whether it takes the keyboard focus is the caller's
// choice: the main window's pictures take it on Tab and click, the editor's icons never.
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
