#pragma once

#include "league/Number.h"
#include "platform/CommonDialog.h"

#include <QWidget>
#include <cstdint>

class QLabel;

namespace kalvurem {

class Dialogs;
class PictureButton;
class RichTextBox;

// The team-file editor: a window of its own that asks for a team file, shows its text for
// editing and saves it as plain text under a name the user picks. It reads the file as
// text only; nothing of the team-file format is checked here.
class Edit final : public QWidget
{
    Q_OBJECT

public:
    // Where the window opens on the screen and the size of its inside.
    static constexpr QPoint place{120, 122};
    static constexpr QSize clientSize{375, 295};

    // The answer codes of the exit question.
    static constexpr std::int16_t vbYes = 6;
    static constexpr std::int16_t vbNo = 7;

    Edit(Dialogs& dialogs, DialogBackend& dialogBackend);
    ~Edit() override;

    // Runs before the window is shown: asks for the file and shows its text and path.
    void loadStep();
    // A click on the save icon: asks for the name, writes the text there and closes.
    void saveStep();
    // A click on the exit icon: asks whether to stop editing and closes on Yes.
    void exitStep();

    // Declared with the editor's other members but read and set by none of them: it stays
    // on purpose, so the editor's members are the ones it has always had.
    Number Dateidaten;
    QString Titel;            // title of the exit question
    QString Meldung;          // text of the exit question
    std::int16_t Antwort = 0; // the exit question's answer: vbYes or vbNo

signals:
    // The window has closed and is about to go; nothing of it is kept.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setUpDialog(const QString& title);

    Dialogs& dialogs_;
    // The window's own common dialog: it keeps the loaded file's name for the save.
    CommonDialog CommonDialog1;
    QLabel* Label1 = nullptr;
    RichTextBox* RichTextBox1 = nullptr;
    PictureButton* Image2 = nullptr; // exit
    PictureButton* Image1 = nullptr; // save
};

} // namespace kalvurem
