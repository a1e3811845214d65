#include "art/FontSetup.h"
#include "platform/ProcessSetUp.h"
#include "platform/TimeOfDayRandom.h"
#include "window/FocusKeeper.h"
#include "window/GameOpening.h"
#include "window/QtDialogBackend.h"
#include "window/Spiel.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

int main(int argc, char* argv[])
{
    // A save past a file-size limit fails with a message instead of ending the game.
    kalvurem::ignoreFileSizeLimitSignal();
    QApplication app(argc, argv);

    QIcon icon;
    for (const char* name : {"tower16.png", "tower.png", "tower48.png", "tower64.png"}) {
        icon.addFile(QStringLiteral(":/art/") + QLatin1String(name));
    }
    QApplication::setWindowIcon(icon);
    // Each window that closes hands the keyboard focus back, with a window manager or not.
    kalvurem::FocusKeeper focusKeeper;

    kalvurem::TimeOfDayRandom random;
    kalvurem::QtDialogBackend dialogBackend(nullptr);
    // The main window, its fonts and its pictures are built only after the start screen's
    // double-click, so the start screen shows at once.
    kalvurem::GameOpening opening([&random, &dialogBackend] {
        kalvurem::installFontSubstitutes();
        // The game reads its fixture files and its help from the folder it was started in.
        auto spiel = std::make_unique<kalvurem::Spiel>(QDir::currentPath(), random, dialogBackend);
        dialogBackend.setParent(spiel.get());
        dialogBackend.setHelpFolder(spiel->startupDirectory());
        return spiel;
    });
    opening.start();
    return QApplication::exec();
}
