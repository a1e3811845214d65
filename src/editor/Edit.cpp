#include "editor/Edit.h"

#include "art/Artwork.h"
#include "art/FontSetup.h"
#include "art/PictureButton.h"
#include "art/WindowInUse.h"
#include "editor/RichTextBox.h"
#include "league/Captions.h"
#include "league/Dialogs.h"
#include "league/FileChoice.h"
#include "league/TeamFile.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>

namespace kalvurem {

namespace {

// Both sizes of a picture stored as an icon; the icon shows the one that fits.
QIcon twoSizeIcon(const char* large, const char* small)
{
    QIcon icon;
    icon.addPixmap(artwork(QLatin1String(large)));
    icon.addPixmap(artwork(QLatin1String(small)));
    return icon;
}

// The icons answer the mouse only: the keyboard focus stays in the text box.
PictureButton* makeIcon(const char* large, const char* small, const QRect& place, QWidget* parent)
{
    auto* icon =
        new PictureButton(twoSizeIcon(large, small).pixmap(place.size()), Qt::NoFocus, parent);
    icon->setGeometry(place);
    return icon;
}

} // namespace

Edit::Edit(Dialogs& dialogs, DialogBackend& dialogBackend)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      dialogs_(dialogs), CommonDialog1(dialogBackend)
{
    // No parent, so the window has its own task-bar button; it goes when it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Edit Team-File"));
    setFont(smallFont());
    resize(clientSize);
    move(place);

    // The controls stand at fixed places: resizing the window moves none of them.
    Label1 = new QLabel(QStringLiteral("Name of Teamsfile"), this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(16, 8, 345, 17);
    RichTextBox1 = new RichTextBox(this);
    RichTextBox1->setGeometry(16, 32, 345, 217);
    Image2 = makeIcon("exit.png", "exit16.png", QRect(144, 256, 32, 32), this);
    Image1 = makeIcon("disk.png", "disk16.png", QRect(192, 256, 32, 32), this);

    Label1->setObjectName(QStringLiteral("Label1"));
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    Image2->setObjectName(QStringLiteral("Image2"));
    Image1->setObjectName(QStringLiteral("Image1"));

    connect(Image1, &PictureButton::clicked, this, &Edit::saveStep);
    connect(Image2, &PictureButton::clicked, this, &Edit::exitStep);
    RichTextBox1->setFocus(Qt::OtherFocusReason);
}

Edit::~Edit() = default;

void Edit::setUpDialog(const QString& title)
{
    CommonDialog1.DialogTitle = title;
    CommonDialog1.Filter = TeamFile::dialogFilter;
    CommonDialog1.FilterIndex = 1;
    CommonDialog1.Flags = 0;
    CommonDialog1.CancelError = true;
}

void Edit::loadStep()
{
    setUpDialog(QStringLiteral("Load Team-File to edit"));
    if (!chooseFile(CommonDialog1, FileDialogRequest::Kind::Open, dialogs_)) {
        return;
    }
    const Outcome loaded = RichTextBox1->LoadFile(CommonDialog1.FileName, RichTextBox::rtfRTF);
    if (loaded.isRefused()) {
        dialogs_.showError(loaded.message());
        return;
    }
    Label1->setText(CommonDialog1.FileName);
    if (!RichTextBox1->loadWarning().isEmpty()) {
        dialogs_.showError(RichTextBox1->loadWarning());
    }
}

void Edit::saveStep()
{
    // The save dialog and any box after it stand over the editor, not the main window.
    const WindowInUseScope inUse(this);
    setUpDialog(QStringLiteral("Save Team-File"));
    if (!chooseFile(CommonDialog1, FileDialogRequest::Kind::Save, dialogs_)) {
        return;
    }
    const Outcome saved = RichTextBox1->SaveFile(CommonDialog1.FileName, RichTextBox::rtfText);
    if (saved.isRefused()) {
        dialogs_.showError(saved.message());
        return;
    }
    close();
}

void Edit::exitStep()
{
    const WindowInUseScope inUse(this);
    Titel = gameTitle;
    Meldung = QStringLiteral("Exit editing with saving?");
    Antwort = dialogs_.askYesNo(Meldung, Titel) ? vbYes : vbNo;
    // Yes drops the text, changes and all: nothing is written.
    if (Antwort == vbYes) {
        close();
    }
}

void Edit::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // The opener drops its pointer on closed(), so its next open() makes a new window instead of
    // raising this one while it waits for deletion. The title bar's close button comes here too,
    // without exitStep's question.
    if (event->isAccepted()) {
        emit closed();
    }
}

} // namespace kalvurem
