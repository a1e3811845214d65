#include "platform/TimeOfDayRandom.h"
#include "window/FontSetup.h"
#include "window/QtDialogBackend.h"
#include "window/Spiel.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    kalvurem::installFontSubstitutes();

    QIcon icon;
    for (const char* name : {"tower16.png", "tower.png", "tower48.png", "tower64.png"}) {
        icon.addFile(QStringLiteral(":/art/") + QLatin1String(name));
    }
    QApplication::setWindowIcon(icon);

    kalvurem::TimeOfDayRandom random;
    kalvurem::QtDialogBackend dialogBackend(nullptr);
    // The game reads its fixture files from the folder it was started in.
    kalvurem::Spiel spiel(QDir::currentPath(), random, dialogBackend);
    dialogBackend.setParent(&spiel);
    QObject::connect(&spiel, &kalvurem::Spiel::exitRequested, &app, [] {
        QApplication::closeAllWindows();
        QApplication::quit();
    });
    spiel.show();
    return QApplication::exec();
}
