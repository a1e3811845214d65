#include "window/Infoscreen.h"

#include "art/Artwork.h"
#include "art/FontSetup.h"
#include "league/Captions.h"

#include <QLabel>
#include <QPushButton>
#include <QSysInfo>

namespace kalvurem {

namespace {

QString operatingSystem()
{
#if defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#elif defined(Q_OS_FREEBSD)
    return QStringLiteral("FreeBSD");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#elif defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#else
    return QSysInfo::kernelType();
#endif
}

} // namespace

Infoscreen::Infoscreen(QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Infoscreen"));
    setWindowTitle(QStringLiteral("Info"));
    // The inside takes the whole size: with a title bar drawn above it, the "&Ok" button
    // at the foot of the window would otherwise be cut off.
    setFixedSize(outerSize);
    move(screenPlace);
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);

    Label1 = new QLabel(gameTitle, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(QFont(QStringLiteral("Viking"), 18));
    Label1->move(32, 16);
    Label1->adjustSize(); // fitted to its text, on a transparent background

    Command1 = new QPushButton(QStringLiteral("&Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    QFont buttonFont(QStringLiteral("MS Sans Serif"));
    buttonFont.setPointSizeF(8.25);
    Command1->setFont(buttonFont);
    Command1->setGeometry(72, 112, 113, 21);
    Command1->setAutoDefault(true); // Enter presses it, as Space does
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    Label2 = makeLabel("Label2", QStringLiteral("A football league"), QRect(80, 88, 105, 17));
    Label3 =
        makeLabel("Label3", QStringLiteral("Kal Vurem, Version 3.1.0006"), QRect(48, 56, 161, 17));
    Label4 = makeLabel("Label4", platformLine(), QRect(8, 72, 241, 17));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(artwork(QStringLiteral("dragon-white.png")));
    Image1->setGeometry(248, 48, 72, 55);

    // The button is the one control that takes the focus, so it has it on opening.
    Command1->setFocus(Qt::OtherFocusReason);
}

QString Infoscreen::platformLine()
{
    return QStringLiteral("%1-bit Version for %2").arg(QSysInfo::WordSize).arg(operatingSystem());
}

QLabel* Infoscreen::makeLabel(const char* name, const QString& text, const QRect& place)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setFont(smallFont());
    label->setGeometry(place);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(colours);
    label->setAutoFillBackground(true);
    return label;
}

} // namespace kalvurem
