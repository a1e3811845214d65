// A bare Qt Widgets window that shows one picture: what the game's start-up is measured
// against.
#include <QApplication>
#include <QLabel>
#include <QPixmap>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel picture;
    picture.setPixmap(QPixmap(QStringLiteral(":/art/startscreen.png")));
    picture.show();
    return QApplication::exec();
}
