#pragma once

#include "window/Startbild.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace kalvurem {

class Spiel;

// How the game opens: the start screen alone first; a double-click on it closes it for
// good, and only then is the main window built and shown. Nothing of the main window, its
// fonts or its pictures is made before, so the start screen is on screen at once.
class GameOpening final : public QObject
{
    Q_OBJECT

public:
    // Builds the main window; its load runs in its constructor, before it is shown.
    using MainWindowFactory = std::function<std::unique_ptr<Spiel>()>;

    explicit GameOpening(MainWindowFactory makeMainWindow, QObject* parent = nullptr);
    ~GameOpening() override;

    // Shows the start screen.
    void start();

    // The start screen until it is closed; null after.
    Startbild* startScreen() const { return startScreen_; }
    // The main window once it is built; null before.
    Spiel* mainWindow() const { return mainWindow_.get(); }

private:
    void openMainWindow();

    MainWindowFactory makeMainWindow_;
    QPointer<Startbild> startScreen_;
    std::unique_ptr<Spiel> mainWindow_;
};

} // namespace kalvurem
