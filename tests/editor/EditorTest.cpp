/*
 * Drives the team-file editor from outside, with key presses and mouse clicks, and judges it by
 * its control texts, the files on disk and the requests and messages that the scripted fakes
 * recorded. Before each test, init makes a folder, a main window and a twelve-club file and
 * empties the scripts. F9 in the main window opens the editor after a load dialog, Image1 saves
 * through a save dialog, and Image2 asks the exit question. These dialogs are answered while the
 * key press or click is still being handled, so a test queues its answer first and acts
 * afterwards.
 */
#include "art/FontSetup.h"
#include "art/PictureButton.h"
#include "art/WindowInUse.h"
#include "editor/Edit.h"
#include "editor/EditorOpener.h"
#include "editor/RichTextBox.h"
#include "fakes/TestFiles.h"
#include "fakes/WindowRig.h"
#include "platform/TextBoxFile.h"
#include "window/Spiel.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

// Twelve clubs, one per line, as the game's team files hold them.
QByteArray teamFileBytes()
{
    QByteArray bytes;
    for (int club = 1; club <= 12; ++club) {
        bytes += "\"Club " + QByteArray::number(club) + "\",1,1,1\r\n";
    }
    return bytes;
}

// File dialogs answered from the script, each first standing as a modal window over the
// window in use and closing again, as a real one comes and goes: once it has gone, no
// window is active until the window system says which.
class ModalDialogBackend final : public DialogBackend
{
public:
    explicit ModalDialogBackend(ScriptedDialogBackend& script) : script_(script) {}

    FileDialogAnswer pickFile(const FileDialogRequest& request) override
    {
        QDialog standIn(windowInUse(nullptr));
        QTimer::singleShot(0, &standIn, [&standIn] {
            (void)QTest::qWaitForWindowActive(&standIn);
            standIn.accept();
        });
        standIn.exec();
        return script_.pickFile(request);
    }
    DialogResult showHelp(const QString& helpFile, int helpCommand) override
    {
        return script_.showHelp(helpFile, helpCommand);
    }

private:
    // Borrowed, so the script must outlive this object. Answers queued on it after construction
    // are still seen here.
    ScriptedDialogBackend& script_;
};

} // namespace

// QObject has to stay the first base, as moc requires. Qt Test runs the private slots as tests,
// calling init and cleanup around each one and around each row of a matching _data slot.
class EditorTest : public QObject, public WindowRig
{
    Q_OBJECT

private:
    // A folder of each test's own; the main window, whose "Edit Team-File" opens the
    // editor, starts in it.
    std::unique_ptr<QTemporaryDir> dir;
    // Borrowed from the window: init sets it for each test, and it must not be used once cleanup
    // has destroyed the window.
    EditorOpener* opener = nullptr;
    QString teamFile;

    // Null while no editor is open. Ask again after each action rather than keeping the pointer,
    // since a save or a Yes to the exit question changes the answer.
    Edit* editor() const { return opener->editor(); }
    // F9 in the main window.
    void pressF9() const
    {
        // The editor may be in front from an earlier open, so the main window is made active
        // before it gets the key. A QVERIFY that fails in a helper returns from the helper only,
        // which is why callers check editor() themselves.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F9);
    }
    // Finds a control by its object name and by type, so asking for QWidget accepts any control of
    // that name. An editor must be open. A wrong name ends the whole run through qFatal, and
    // callers can therefore use the result without a null check.
    template <typename T> T* control(const char* name) const
    {
        auto* found = editor()->findChild<T*>(QLatin1String(name));
        if (found == nullptr) {
            qFatal("no control %s", name);
        }
        return found;
    }
    RichTextBox* box() const { return control<RichTextBox>("RichTextBox1"); }
    QLabel* label() const { return control<QLabel>("Label1"); }
    // The click returns only after its handler has run, including any scripted dialog, so results
    // can be checked on the next line.
    void click(const char* icon) const
    {
        QTest::mouseClick(control<PictureButton>(icon), Qt::LeftButton);
    }
    // Opens the editor on the file, as F9 and a choice in the open dialog do.
    void openOn(const QString& path)
    {
        dialogBackend.choose(path);
        pressF9();
        QVERIFY(editor() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(editor()));
    }
    // Types over the first club's name, as a user changing it would.
    void renameFirstClub() const
    {
        // Turns "Club 1" into "Verein 1": one step right passes the opening quote, four deletes
        // remove Club, and the new word goes in before the space and the number.
        box()->moveCursor(QTextCursor::Start);
        QTest::keyClick(box(), Qt::Key_Right);
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(box(), Qt::Key_Delete);
        }
        QTest::keyClicks(box(), QStringLiteral("Verein"));
    }
    // Collects the editor's own questions as "title: text". The main window's question about
    // leaving the game is left out, so that ending the game with the editor open counts as no
    // editor question.
    QStringList questions() const
    {
        QStringList texts;
        for (const ScriptedDialogs::Shown& box : dialogs.shown) {
            if (box.kind == QLatin1String("question") &&
                box.text != QLatin1String("Do you really want to leave the game?")) {
                texts.append(box.title + QStringLiteral(": ") + box.text);
            }
        }
        return texts;
    }

private slots:
    // Runs once, ahead of the first init, so the substitutes are in place before any window is
    // created.
    void initTestCase() { installFontSubstitutes(); }

    void init()
    {
        // Fresh scripts keep unused answers and recorded requests of one test from reaching the
        // next. They are reset before the window is made.
        dialogs = ScriptedDialogs();
        dialogBackend = ScriptedDialogBackend();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(showWindow(dir->path()));
        opener = &window->teamFileEditor();
        teamFile = dir->filePath(QStringLiteral("TEAM12.KVT"));
        QVERIFY(writeFileBytes(teamFile, teamFileBytes()));
    }
    void cleanup()
    {
        // The window goes before the folder it was started in, which the QTemporaryDir removes
        // from disk when destroyed. This also runs after a failed test.
        window.reset();
        dir.reset();
    }

    // Every move between closed and open, from the first F9 to the end of the game.
    void editorMovesBetweenClosedAndOpen_data()
    {
        // fileDialogs counts load and save dialogs together over the whole row, and exitQuestions
        // counts the editor's question only. In the last row, open, open and save make 3 dialogs,
        // exit-yes makes 1 question, and the rename made after the second open reaches the file.
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("openAtEnd");
        QTest::addColumn<int>("fileDialogs");
        QTest::addColumn<int>("exitQuestions");
        QTest::addColumn<bool>("fileChanged");
        const QByteArray changed = "\"Verein 1\",1,1,1\r\n";

        QTest::newRow("open loads the file") << QStringList{"open"} << true << 1 << 0 << false;
        QTest::newRow("open again only brings it to the front")
            << QStringList{"open", "rename", "open"} << true << 1 << 0 << false;
        QTest::newRow("save writes and closes")
            << QStringList{"open", "rename", "save"} << false << 2 << 0 << true;
        QTest::newRow("Yes to the exit question closes, writing nothing")
            << QStringList{"open", "rename", "exit-yes"} << false << 1 << 1 << false;
        QTest::newRow("No to the exit question changes nothing")
            << QStringList{"open", "rename", "exit-no"} << true << 1 << 1 << false;
        QTest::newRow("exit question also when nothing changed")
            << QStringList{"open", "exit-yes"} << false << 1 << 1 << false;
        QTest::newRow("close box closes at once")
            << QStringList{"open", "rename", "close-box"} << false << 1 << 0 << false;
        QTest::newRow("game exit closes it without a question")
            << QStringList{"open", "rename", "game-exit"} << false << 1 << 0 << false;
        QTest::newRow("closed and opened again asks for a file again")
            << QStringList{"open", "close-box", "open"} << true << 2 << 0 << false;
        QTest::newRow("save after opening again")
            << QStringList{"open", "exit-yes", "open", "rename", "save"} << false << 3 << 1 << true;
    }
    void editorMovesBetweenClosedAndOpen()
    {
        QFETCH(QStringList, events);
        QFETCH(bool, openAtEnd);
        QFETCH(int, fileDialogs);
        QFETCH(int, exitQuestions);
        QFETCH(bool, fileChanged);

        bool renamed = false;
        for (const QString& event : events) {
            if (event == QLatin1String("open")) {
                // Only an open that creates a new editor loads the file again and so loses the
                // rename; bringing an open editor to the front has to keep the edited text.
                const bool wasOpen = editor() != nullptr;
                dialogBackend.choose(teamFile);
                pressF9();
                QVERIFY(editor() != nullptr);
                QVERIFY(QTest::qWaitForWindowExposed(editor()));
                if (!wasOpen) {
                    renamed = false;
                }
            } else if (event == QLatin1String("rename")) {
                renameFirstClub();
                renamed = true;
            } else if (event == QLatin1String("save")) {
                // An open that found the editor already there asks for no file and leaves its
                // choice in the script. Clearing the script makes the save take the answer queued
                // for it.
                dialogBackend.answers.clear();
                dialogBackend.choose(teamFile);
                click("Image1");
            } else if (event == QLatin1String("exit-yes") || event == QLatin1String("exit-no")) {
                dialogs.answers = {event == QLatin1String("exit-yes")};
                click("Image2");
            } else if (event == QLatin1String("close-box")) {
                QVERIFY(editor()->close());
            } else if (event == QLatin1String("game-exit")) {
                // The request to end the game is observed as a signal. The queued Yes answers the
                // main window's question about leaving, not one from the editor.
                QSignalSpy leaving(window.get(), &Spiel::exitRequested);
                dialogs.answers = {true};
                window->findChild<QAction*>(QStringLiteral("End"))->trigger();
                QCOMPARE(leaving.size(), 1);
            }
        }

        QCOMPARE(editor() != nullptr, openAtEnd);
        if (openAtEnd) {
            QVERIFY(editor()->isVisible());
            // The box separates lines with \n where the file has \r\n, so the expected text is
            // converted first. The rename replaces five characters, the quote and Club, on a copy
            // because replace() changes the string in place.
            const QString shown = QString::fromLatin1(teamFileBytes())
                                      .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            QCOMPARE(box()->text(), renamed ? QString(shown).replace(0, 5, "\"Verein") : shown);
            QCOMPARE(label()->text(), teamFile);
        }
        QCOMPARE(dialogBackend.requests.size(), fileDialogs);
        for (const FileDialogRequest& request : dialogBackend.requests) {
            if (request.kind == FileDialogRequest::Kind::Open) {
                QCOMPARE(request.offeredName, QString()); // a new window's dialog
            }
        }
        QCOMPARE(questions().size(), exitQuestions);
        for (const QString& question : questions()) {
            QCOMPARE(question, QStringLiteral("Kal Vurem: Exit editing with saving?"));
        }
        QCOMPARE(dialogs.errors(), QStringList());
        // The file is compared in every row, so the rows that do not save also prove that nothing
        // was written.
        QByteArray expected = teamFileBytes();
        if (fileChanged) {
            expected.replace(0, 5, "\"Verein");
        }
        QCOMPARE(fileBytes(teamFile), expected);
    }

    void exitQuestionKeepsItsAnswerCode()
    {
        openOn(teamFile);
        dialogs.answers = {false};
        click("Image2");
        QCOMPARE(editor()->Titel, QStringLiteral("Kal Vurem"));
        QCOMPARE(editor()->Meldung, QStringLiteral("Exit editing with saving?"));
        QCOMPARE(editor()->Antwort, Edit::vbNo);
        dialogs.answers = {true};
        // After a Yes the opener no longer hands out the editor, so the pointer is taken before
        // the click. The closed window must still exist when the click returns, because its answer
        // is read through this pointer.
        QPointer<Edit> window = editor();
        click("Image2");
        QCOMPARE(window->Antwort, Edit::vbYes);
    }

    void dialogsAskForTeamFilesAndTheSaveOffersTheLoadedName()
    {
        openOn(teamFile);
        // A cancelled save leaves the editor open and still records its request, so the load's
        // request is entry 0 and the save's is entry 1.
        dialogBackend.cancel();
        click("Image1");

        QCOMPARE(dialogBackend.requests.size(), 2);
        const FileDialogRequest load = dialogBackend.requests[0];
        const FileDialogRequest save = dialogBackend.requests[1];
        QCOMPARE(load.kind, FileDialogRequest::Kind::Open);
        QCOMPARE(load.title, QStringLiteral("Load Team-File to edit"));
        QCOMPARE(load.offeredName, QString());
        QCOMPARE(save.kind, FileDialogRequest::Kind::Save);
        QCOMPARE(save.title, QStringLiteral("Save Team-File"));
        QCOMPARE(save.offeredName, teamFile);
        for (const FileDialogRequest& request : {load, save}) {
            QCOMPARE(request.filters.size(), 1);
            QCOMPARE(request.filters[0].description, QStringLiteral("Kal Vurem Teams (*.KVT)"));
            QCOMPARE(request.filters[0].patterns, QStringList{QStringLiteral("*.kvt")});
            QCOMPARE(request.selectedFilter, 0);
        }
    }

    void cancelledLoadOpensEmptyAndTypedTextCanBeSaved()
    {
        dialogBackend.cancel();
        pressF9();
        QVERIFY(QTest::qWaitForWindowExposed(editor()));
        QCOMPARE(box()->text(), QString());
        QCOMPARE(label()->text(), QStringLiteral("Name of Teamsfile"));
        // Cancelling is not an error, so no message of any kind may appear.
        QCOMPARE(dialogs.shown.size(), 0);

        QTest::keyClicks(box(), QStringLiteral("\"Neu\",1,1,1"));
        QTest::keyClick(box(), Qt::Key_Return);
        QTest::keyClicks(box(), QStringLiteral("\"Alt\",2,2,2"));
        const QString typed = dir->filePath(QStringLiteral("typed.kvt"));
        // Typing has opened no dialog: the one request so far is the cancelled load, and the last
        // one after the click below is the save's.
        QCOMPARE(dialogBackend.requests.size(), 1);
        dialogBackend.choose(typed);
        click("Image1");

        QCOMPARE(dialogBackend.requests.last().offeredName, QString());
        QVERIFY(editor() == nullptr);
        // Return was pressed once, between the two lines, yet the file has two line ends: each
        // line break is written as \r\n and the unfinished last line gets one too.
        QCOMPARE(fileBytes(typed), QByteArray("\"Neu\",1,1,1\r\n\"Alt\",2,2,2\r\n"));
    }

    void cancelledSaveKeepsTheEditorAndTheFile()
    {
        openOn(teamFile);
        renameFirstClub();
        dialogBackend.cancel();
        click("Image1");

        QVERIFY(editor() != nullptr && editor()->isVisible());
        QVERIFY(box()->text().startsWith(QStringLiteral("\"Verein 1\"")));
        QCOMPARE(fileBytes(teamFile), teamFileBytes());
        QCOMPARE(dialogs.shown.size(), 0);
    }

    void failedLoadSaysWhyAndOpensEmpty_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // the file's, when one is written
        QTest::addColumn<QString>("reason");
        QTest::newRow("typed name of no file")
            << "missing.kvt" << QByteArray() << "No such file or directory";
        QTest::newRow("a folder") << "folder.kvt" << QByteArray() << "it is a folder";
        QTest::newRow("a line longer than the editor shows")
            << "long.kvt"
            << teamFileBytes() + QByteArray(TextBoxFile::maxLineLength + 1, 'x') + "\r\n"
            << QStringLiteral("line 13 is longer than %1 characters")
                   .arg(TextBoxFile::maxLineLength);
    }
    void failedLoadSaysWhyAndOpensEmpty()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        // The folder is made for every row, but only the row that names it is affected. A row with
        // empty bytes writes no file, which leaves missing.kvt truly absent.
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("folder.kvt")));
        const QString path = dir->filePath(name);
        if (!bytes.isEmpty()) {
            QVERIFY(writeFileBytes(path, bytes));
        }

        openOn(path);

        QCOMPARE(
            dialogs.errors(),
            QStringList{QStringLiteral("The file \"%1\" cannot be loaded: %2.").arg(path, reason)});
        // A refused load still opens the editor, in the same state as a cancelled one: empty box
        // and the label's initial text.
        QVERIFY(editor()->isVisible());
        QCOMPARE(box()->text(), QString());
        QCOMPARE(label()->text(), QStringLiteral("Name of Teamsfile"));
    }

    void failedSaveSaysWhyAndKeepsTheEditorOpen()
    {
        openOn(teamFile);
        renameFirstClub();
        // The chosen target is the test's own folder, which exists but cannot be written as a
        // file. The editor must stay open with the edit, or the user's work would be lost.
        dialogBackend.choose(dir->path());
        click("Image1");

        QCOMPARE(dialogs.errors(),
                 QStringList{QStringLiteral("The file \"%1\" cannot be saved: it is a folder.")
                                 .arg(dir->path())});
        QVERIFY(editor() != nullptr && editor()->isVisible());
        QVERIFY(box()->text().startsWith(QStringLiteral("\"Verein 1\"")));
        QCOMPARE(fileBytes(teamFile), teamFileBytes());
    }

    void saveErrorStandsOverTheEditor()
    {
        // Real message boxes, and file dialogs that come and go as real ones do.
        ModalDialogBackend fileDialogs(dialogBackend);
        // A second main window beside the rig's, so pressF9(), editor() and click() do not reach
        // it and the test calls its opener directly. It is declared after the file dialogs it
        // refers to and is therefore destroyed before them.
        Spiel game(dir->path(), random, fileDialogs);
        game.show();
        QVERIFY(QTest::qWaitForWindowExposed(&game));
        dialogBackend.choose(teamFile);
        game.teamFileEditor().open();
        QPointer<Edit> editor = game.teamFileEditor().editor();
        QVERIFY(editor != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(editor));

        const QString missing = dir->filePath(QStringLiteral("no-such-folder/TEAM12.KVT"));
        dialogBackend.choose(missing);
        QPointer<QWidget> over;
        QString said;
        QTimer boxWatch;
        connect(&boxWatch, &QTimer::timeout, &boxWatch, [&] {
            if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxWatch.stop();
                over = shown->parentWidget();
                said = shown->text();
                QTest::keyClick(shown, Qt::Key_Return);
            }
        });
        // Must be started before the click, because nothing after the click runs while the box is
        // open.
        boxWatch.start(10);
        QTest::mouseClick(editor->findChild<PictureButton*>(QStringLiteral("Image1")),
                          Qt::LeftButton);

        QVERIFY(said.startsWith(QStringLiteral("The file \"%1\" cannot be saved: ").arg(missing)));
        // The box appears just after the file dialog has gone, when no window may be active, and
        // must still have the editor as its parent.
        QCOMPARE(over.data(), editor.data());
        QVERIFY(editor->isVisible());
    }

    void aDialogThatCannotBeShownSaysWhichAndWhy()
    {
        dialogBackend.fail(QStringLiteral("the window system has no display"));
        pressF9();
        QVERIFY(editor() != nullptr);
        QCOMPARE(dialogs.errors(),
                 QStringList{QStringLiteral(
                     "The load dialog cannot be shown: the window system has no display.")});

        // Each queued answer serves one dialog, so the save needs a failure of its own. Errors
        // accumulate, which is why the check below looks at the last one.
        dialogBackend.fail(QStringLiteral("the window system has no display"));
        click("Image1");
        QCOMPARE(
            dialogs.errors().constLast(),
            QStringLiteral("The save dialog cannot be shown: the window system has no display."));
        QVERIFY(editor() != nullptr && editor()->isVisible());
    }

    void saveIntoAReadOnlyFolderKeepsTheOldFile()
    {
        const QString folder = dir->filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkdir(folder));
        const QString kept = folder + QStringLiteral("/TEAM12.KVT");
        QVERIFY(writeFileBytes(kept, teamFileBytes()));
        // Read and execute without write: files in the folder can still be opened, but none can be
        // created. The file's own permissions stay as they were.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        // Restores write permission on every way out, including a failed check or the skip below.
        // Without it the temporary folder could not be removed in cleanup.
        const auto unlock = qScopeGuard([&] {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        // Permission bits do not stop root, so an actual write decides whether the lock holds. If
        // the probe succeeds, the test would prove nothing and is skipped.
        if (writeFileBytes(folder + QStringLiteral("/probe"), "x")) {
            QSKIP("folder permissions do not bind this user (root)");
        }
        openOn(kept);
        renameFirstClub();
        dialogBackend.choose(kept);
        click("Image1");

        QCOMPARE(dialogs.errors().size(), 1);
        QVERIFY(dialogs.errors()[0].startsWith(
            QStringLiteral("The file \"%1\" cannot be saved: ").arg(kept)));
        QVERIFY(editor() != nullptr);
        QCOMPARE(fileBytes(kept), teamFileBytes());
    }

    // Loaded and saved unchanged under the offered name, a file comes back byte for byte.
    void unchangedFileIsSavedByteForByte_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("team file") << "TEAM08.KVT" << teamFileBytes();
        // In Windows-1252 DF is ß, F6 is ö and 80 is the euro sign. These bytes are not valid
        // UTF-8 as they stand here, so reading them as UTF-8 would lose them.
        QTest::newRow("Windows-1252 in a name with ß")
            << "Weiß.kvt" << QByteArray("\"Rot-Wei\xDF\",1,1,1\r\n\"K\xF6ln \x80\",2,0.5,1\r\n");
        // The literal is split before the d because a hex escape takes in every hex digit that
        // follows, and d is one. The split before B in the next row has the same reason.
        QTest::newRow("UTF-8 with characters outside Windows-1252")
            << "utf8.kvt"
            << QByteArray("\"\xC5\x81\xC3\xB3"
                          "d\xC5\xBA\",1,1,1\r\n");
        // Qt's toPlainText() turns a no-break space into an ordinary one, so this row fails if the
        // saved text is taken that way.
        QTest::newRow("no-break space") << "nbsp.kvt"
                                        << QByteArray("\"A\xA0"
                                                      "B\",1,1,1\r\n");
    }
    void unchangedFileIsSavedByteForByte()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = dir->filePath(name);
        QVERIFY(writeFileBytes(path, bytes));

        openOn(path);
        dialogBackend.choose(path);
        click("Image1");
        QCOMPARE(dialogBackend.requests.constLast().offeredName, path);

        QVERIFY(editor() == nullptr);
        QCOMPARE(dialogs.errors(), QStringList());
        QCOMPARE(fileBytes(path), bytes);
    }

    void nameWithoutExtensionIsSavedAsTyped()
    {
        openOn(teamFile);
        const QString typed = dir->filePath(QStringLiteral("Liga"));
        dialogBackend.choose(typed);
        click("Image1");

        QCOMPARE(fileBytes(typed), teamFileBytes());
        QVERIFY(!QFile::exists(typed + QStringLiteral(".kvt")));
    }

    void richTextIsSavedBackAsItsPlainText()
    {
        const QString rich = dir->filePath(QStringLiteral("rich.kvt"));
        QVERIFY(writeFileBytes(rich, "{\\rtf1\\ansi{\\fonttbl{\\f0 Courier New;}}{\\colortbl;\\red0"
                                     "\\green0\\blue0;}\\f0\\fs20 \"Gr\\'fcn\",1,1,1\\par\r\n"
                                     "{\\b \"Blau\"},2,2,2\\par\r\n}"));
        openOn(rich);
        // Font and colour tables leave no text behind, the escape 'fc becomes ü, bold is dropped,
        // and each \par ends a line. The raw line breaks in the source add none, or there would be
        // empty lines between the clubs.
        QCOMPARE(box()->text(), QStringLiteral("\"Grün\",1,1,1\n\"Blau\",2,2,2\n"));
        dialogBackend.choose(rich);
        click("Image1");

        QCOMPARE(fileBytes(rich), QByteArray("\"Gr\xFCn\",1,1,1\r\n\"Blau\",2,2,2\r\n"));
    }

    void damagedRichTextShowsItsTextAndSaysSo()
    {
        const QString cut = dir->filePath(QStringLiteral("cut.kvt"));
        // The text stops inside the second club's name and the closing brace is missing. Unlike a
        // refused load, what could be read is shown and the label names the file, along with one
        // error.
        QVERIFY(writeFileBytes(cut, "{\\rtf1 \"Blau\",2,2,2\\par \"Gr"));
        openOn(cut);

        QCOMPARE(box()->text(), QStringLiteral("\"Blau\",2,2,2\n\"Gr"));
        QCOMPARE(label()->text(), cut);
        QCOMPARE(dialogs.errors().size(), 1);
        QVERIFY(dialogs.errors()[0].startsWith(
            QStringLiteral("The rich text in \"%1\" is damaged: ").arg(cut)));
    }

    void windowHasItsCaptionPlaceSizeAndFonts()
    {
        openOn(teamFile);
        Edit* window = editor();

        QCOMPARE(window->windowTitle(), QStringLiteral("Edit Team-File"));
        QVERIFY(window->isWindow());
        QVERIFY(window->parentWidget() == nullptr); // its own task-bar button
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->size(), QSize(375, 295));
        QCOMPARE(window->pos(), QPoint(120, 122));
        QCOMPARE(window->font().family(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(window->font().pointSizeF(), 8.25);
        QCOMPARE(label()->font(), window->font());

        QCOMPARE(box()->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(box()->font().pointSizeF(), 9.75);
        // Which font stands in depends on the machine, so another family only gives a warning. A
        // fixed-pitch font is required all the same.
        if (QFontInfo(box()->font()).family() != QLatin1String("Liberation Mono")) {
            qWarning("Liberation Mono is not installed; Courier New falls back to %s",
                     qPrintable(QFontInfo(box()->font()).family()));
        }
        QVERIFY(QFontInfo(box()->font()).fixedPitch());
        QCOMPARE(box()->lineWrapMode(), QPlainTextEdit::NoWrap);
        // The box has the focus and the picture buttons never take it, so clicking one leaves the
        // keyboard with the text.
        QCOMPARE(window->focusWidget(), box());
        QCOMPARE(control<PictureButton>("Image1")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(control<PictureButton>("Image2")->focusPolicy(), Qt::NoFocus);
        // The loaded text comes in the box's own font.
        QTextCursor loaded(box()->document());
        // charFormat() describes the character before the cursor, so position 1 asks about the
        // first loaded one. Having no point size of its own, it follows the box's 9.75 point font.
        loaded.setPosition(1);
        QVERIFY(!loaded.charFormat().hasProperty(QTextFormat::FontPointSize));
    }

    void emptyDocumentTakesTypedTextInTenPoint()
    {
        dialogBackend.cancel();
        pressF9();
        QTest::keyClicks(box(), QStringLiteral("x"));
        // Text typed into an empty document carries an explicit size of 10 point, unlike loaded
        // text, which carries none.
        QCOMPARE(box()->textCursor().charFormat().fontPointSize(), 10.0);
    }

    void resizingMovesNoControl()
    {
        // The name is 47 + 200 = 247 characters, far wider than the label's 345 pixels but within
        // the 255 bytes that common file systems allow.
        const QString longName =
            dir->filePath(QStringLiteral("a-name-much-longer-than-the-label-has-room-for-") +
                          QString(200, QLatin1Char('x')));
        QVERIFY(writeFileBytes(longName, teamFileBytes()));
        openOn(longName);
        QCOMPARE(label()->text(), longName);
        const QList<std::pair<const char*, QRect>> places{{"Label1", QRect(16, 8, 345, 17)},
                                                          {"RichTextBox1", QRect(16, 32, 345, 217)},
                                                          {"Image2", QRect(144, 256, 32, 32)},
                                                          {"Image1", QRect(192, 256, 32, 32)}};
        // The opening size, a larger one and a smaller one. At 120 by 90 both picture buttons lie
        // outside the window, Image1 starting at x = 192, and must still keep their places.
        for (const QSize size : {QSize(375, 295), QSize(640, 480), QSize(120, 90)}) {
            editor()->resize(size);
            // Lets pending events run, so that a layout reacting to the new size would have moved
            // the controls before they are measured.
            QTest::qWait(0);
            for (const auto& [name, place] : places) {
                QCOMPARE(control<QWidget>(name)->geometry(), place);
            }
        }
    }

    void labelShowsAPathAsPlainText()
    {
        // A QLabel left to guess the format could take this path for rich text and hide the tags,
        // showing a name that is not the file's.
        const QString marked = dir->filePath(QStringLiteral("<b>bold<i>.kvt"));
        QVERIFY(writeFileBytes(marked, teamFileBytes()));
        openOn(marked);
        QCOMPARE(label()->textFormat(), Qt::PlainText);
        QCOMPARE(label()->text(), marked);
    }
};

// Supplies main() with the application object and runs the slots. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(EditorTest)
#include "EditorTest.moc"
