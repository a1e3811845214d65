#include "platform/TimeOfDayRandom.h"
#include "window/FontSetup.h"
#include "window/MessageBoxDialogs.h"
#include "window/QtDialogBackend.h"
#include "window/Spiel.h"

#include <QApplication>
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
    kalvurem::MessageBoxDialogs dialogs(nullptr);
    kalvurem::QtDialogBackend dialogBackend(nullptr);
    kalvurem::Spiel spiel(random, dialogs, dialogBackend);
    dialogs.setParent(&spiel);
    dialogBackend.setParent(&spiel);
    QObject::connect(&spiel, &kalvurem::Spiel::exitRequested, &app, [] {
        QApplication::closeAllWindows();
        QApplication::quit();
    });
    spiel.show();
    return QApplication::exec();
}
