#include "window/GameOpening.h"

#include "window/Spiel.h"
#include "window/Startbild.h"

#include <QApplication>

namespace kalvurem {

GameOpening::GameOpening(MainWindowFactory makeMainWindow, QObject* parent)
    : QObject(parent), makeMainWindow_(std::move(makeMainWindow))
{
}

GameOpening::~GameOpening()
{
    delete startScreen_.data();
}

void GameOpening::start()
{
    startScreen_ = new Startbild;
    startScreen_->setAttribute(Qt::WA_DeleteOnClose);
    connect(startScreen_, &Startbild::doubleClicked, this, &GameOpening::openMainWindow);
    startScreen_->show();
}

void GameOpening::openMainWindow()
{
    if (startScreen_ == nullptr || mainWindow_) {
        return;
    }
    // The start screen hands over to the main window: closing it does not end the game.
    startScreen_->setAttribute(Qt::WA_QuitOnClose, false);
    startScreen_->close();
    startScreen_ = nullptr;

    mainWindow_ = makeMainWindow_();
    // "Exit" ends the game with every window of it: the info screen, the help viewer and
    // the editor close without a question of their own.
    connect(mainWindow_.get(), &Spiel::exitRequested, this, [] {
        QApplication::closeAllWindows();
        QApplication::quit();
    });
    mainWindow_->show();
    // Nothing else gives the new window the keyboard focus when no window manager runs,
    // and the player goes on with Enter on "Start".
    mainWindow_->activateWindow();
}

} // namespace kalvurem
