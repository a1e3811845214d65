#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace kalvurem {

// The start screen: the first window the game shows, a square picture with the game's
// name on it and neither title bar nor task-bar button. A double-click beside the name
// leads on to the main window; nothing else does anything.
class Startbild final : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize outerSize{323, 323};
    // Where the game-name picture Image1 stands on the window.
    static constexpr QRect gameNamePlace{48, 248, 225, 49};

    explicit Startbild(QWidget* parent = nullptr);

signals:
    // The player double-clicked the window anywhere but on the game-name picture.
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    QLabel* Image1 = nullptr;
};

} // namespace kalvurem
