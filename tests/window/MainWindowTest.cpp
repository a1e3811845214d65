/*
 * Tests the main window from the outside: its layout, menus, options, page, file actions and a
 * season played to its end. Each test gets a new window from the inherited rig, finds controls by
 * object name, sends them clicks or keys and then reads the league's season state, the recorded
 * dialogs or the page. Answers to questions have to be queued before the action that asks them.
 * What is printed on the page is checked by comparing whole canvas images, taken before and after.
 */
#include "art/FontSetup.h"
#include "fakes/CharGridPage.h"
#include "fakes/WindowRig.h"
#include "league/League.h"
#include "league/Printer.h"
#include "window/Centring.h"
#include "window/PageWidget.h"
#include "window/Spiel.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace kalvurem;
using namespace kalvurem::testing;

class MainWindowTest : public QObject, public WindowRig
{
    Q_OBJECT

private:
    // Base classes are built before members, so the rig's folder already exists when this is set.
    const QString startUpFolder = folder.path();

    // Finds a control by object name and type, and ends the whole run if there is none, so callers
    // need no null check. A widget of that name but of another class counts as not found.
    template <typename T> T* control(const char* name)
    {
        auto* found = window->findChild<T*>(QLatin1String(name));
        if (found == nullptr) {
            qFatal("no control %s", name);
        }
        return found;
    }
    QAction* action(const char* name) { return control<QAction>(name); }

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void init()
    {
        // Set again before each test and each data row, so that a value changed by one cannot
        // reach the next.
        random.fallback = 0.0f;
        dialogs = ScriptedDialogs();
        QVERIFY(showWindow(startUpFolder));
    }
    void cleanup() { window.reset(); }

    void windowIsBorderlessWithItsCaptionAndSize()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Kal Vurem"));
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        // Without a border the frame adds nothing, so this is also the size of the inside.
        QCOMPARE(window->frameGeometry().size(), QSize(751, 510));
    }

    void centringIsNotClampedToTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPointF>("origin");
        // Half the difference between screen and window, which is 751 by 510: (640 - 751) / 2 =
        // -55.5 and (480 - 510) / 2 = -15. The negative origin has to come out as it is, and the
        // half pixel too.
        QTest::newRow("640x480") << QSize(640, 480) << QPointF(-55.5, -15);
        QTest::newRow("800x600") << QSize(800, 600) << QPointF(24.5, 45);
        QTest::newRow("1024x768") << QSize(1024, 768) << QPointF(136.5, 129);
    }
    void centringIsNotClampedToTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QPointF, origin);
        QCOMPARE(centredOrigin(screen, Spiel::outerSize), origin);
    }

    void menusHoldEveryItemWithItsShortcut_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("open") << "&File"
                              << "DateiOpenLink"
                              << "Open Team-File" << QKeySequence(Qt::CTRL | Qt::Key_O);
        QTest::newRow("edit") << "&File"
                              << "DateiEditLink"
                              << "Edit Team-File" << QKeySequence(Qt::Key_F9);
        QTest::newRow("save") << "&File"
                              << "DateiSaveLink"
                              << "Save result" << QKeySequence(Qt::CTRL | Qt::Key_S);
        QTest::newRow("exit") << "&File"
                              << "End"
                              << "E&xit" << QKeySequence(Qt::CTRL | Qt::Key_X);
        // An empty key sequence stands for an item without a shortcut.
        QTest::newRow("reset") << "Options"
                               << "GameReset"
                               << "Reset game" << QKeySequence();
        QTest::newRow("help") << "&?"
                              << "Hilfedatei"
                              << "&Helpfile" << QKeySequence();
        QTest::newRow("info") << "&?"
                              << "Info"
                              << "I&nfo" << QKeySequence();
    }
    void menusHoldEveryItemWithItsShortcut()
    {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        // The Latin-1 bytes are a temporary that lives to the end of this statement, so the
        // pointer must be used here and not kept.
        QAction* found = action(item.toLatin1().constData());
        QCOMPARE(found->text(), caption);
        QCOMPARE(found->shortcut(), shortcut);
        QMenu* owner = nullptr;
        // Looks for the top menu that holds the action. The caption check inside catches an item
        // in the wrong menu, and the null check after the loop catches one in no menu at all.
        for (QAction* top : window->menuBar()->actions()) {
            if (top->menu() != nullptr && top->menu()->actions().contains(found)) {
                owner = top->menu();
                QCOMPARE(top->text(), menu);
            }
        }
        QVERIFY(owner != nullptr);
    }

    void fileMenuHasASeparatorBeforeExit()
    {
        const QList<QAction*> items = control<QMenu>("Datei")->actions();
        // The count comes first, since the indexes 3 and 4 below need five entries. The separator
        // is one of them.
        QCOMPARE(items.size(), 5);
        QVERIFY(items[3]->isSeparator());
        QCOMPARE(items[4], action("End"));
        QCOMPARE(window->menuBar()->actions().size(), 3);
    }

    void controlsStandAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Image1") << "Image1" << QRect(648, 16, 72, 55);
        QTest::newRow("Picture1") << "Picture1" << QRect(616, 88, 32, 32);
        QTest::newRow("Picture2") << "Picture2" << QRect(664, 88, 32, 32);
        QTest::newRow("Picture3") << "Picture3" << QRect(712, 88, 32, 32);
        QTest::newRow("Frame1") << "Frame1" << QRect(616, 128, 129, 73);
        QTest::newRow("Frame2") << "Frame2" << QRect(616, 216, 129, 73);
        QTest::newRow("Frame3") << "Frame3" << QRect(616, 304, 129, 73);
        QTest::newRow("Frame4") << "Frame4" << QRect(616, 384, 129, 65);
        // geometry() is relative to the parent widget, so the option buttons are placed inside
        // their frame: (8, 24) is not a place in the window.
        QTest::newRow("Option1") << "Option1" << QRect(8, 24, 113, 23);
        QTest::newRow("Option2") << "Option2" << QRect(8, 48, 113, 23);
        // This place lies over Frame4 but is given in window coordinates, not relative to the
        // frame. That is why the text box has to be hidden and shown along with the frames.
        QTest::newRow("Text1") << "Text1" << QRect(624, 408, 113, 31);
        QTest::newRow("Command1") << "Command1" << QRect(640, 472, 89, 25);
    }
    void controlsStandAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QCOMPARE(control<QWidget>(name.toLatin1().constData())->geometry(), place);
    }

    void startsWithTheDefaultSelectionsAndNameAndNoPage()
    {
        QVERIFY(control<QRadioButton>("Option1")->isChecked());
        QVERIFY(control<QRadioButton>("Option4")->isChecked());
        QVERIFY(control<QRadioButton>("Option6")->isChecked());
        QVERIFY(!control<QRadioButton>("Option2")->isChecked());
        QCOMPARE(control<QLineEdit>("Text1")->text(), QStringLiteral("KalVurem"));
        QCOMPARE(control<QPushButton>("Command1")->text(), QStringLiteral("Start"));
        // The tab order test counts its steps from this button.
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("Command1"));
    }

    void optionsStoreTheirSettings()
    {
        // Bound once and read again after each click, so it has to refer to the league's live
        // state.
        const SeasonState& s = window->league().season();
        QTest::mouseClick(control<QRadioButton>("Option2"), Qt::LeftButton);
        QCOMPARE(s.PS, 3.0);
        QTest::mouseClick(control<QRadioButton>("Option3"), Qt::LeftButton);
        QCOMPARE(s.PU, 0.0);
        // The number of clubs also sets the match days and the fixture file. Each club meets every
        // other twice: 2 * (8 - 1) = 14 days, and 2 * (12 - 1) = 22.
        QTest::mouseClick(control<QRadioButton>("Option5"), Qt::LeftButton);
        QCOMPARE(s.Teams, qint16(8));
        QCOMPARE(s.Spieltage, 14.0);
        QCOMPARE(s.DataDatei, QStringLiteral("DATA08.KVD"));
        // Option6, Option1 and Option4 are chosen at the start, and a click on a chosen radio
        // button does not toggle it. They are therefore clicked only after their counterparts.
        QTest::mouseClick(control<QRadioButton>("Option6"), Qt::LeftButton);
        QCOMPARE(s.Teams, qint16(12));
        QCOMPARE(s.Spieltage, 22.0);
        QCOMPARE(s.DataDatei, QStringLiteral("DATA12.KVD"));
        QTest::mouseClick(control<QRadioButton>("Option1"), Qt::LeftButton);
        QCOMPARE(s.PS, 2.0);
        QTest::mouseClick(control<QRadioButton>("Option4"), Qt::LeftButton);
        QCOMPARE(s.PU, 1.0);
    }

    void typingInTheNameBoxChangesTheTournamentName()
    {
        auto* box = control<QLineEdit>("Text1");
        box->setFocus();
        // With the default name selected, the first typed letter replaces it instead of adding to
        // it.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("Spring Cup"));
        QCOMPARE(window->league().season().Turniername, QStringLiteral("Spring Cup"));
        // clear() is a change made by code, for which QLineEdit sends textChanged but not
        // textEdited. The name has to follow this kind of change too.
        box->clear();
        QCOMPARE(window->league().season().Turniername, QString());
    }

    void menuShortcutsWinOverTheNameBox()
    {
        auto* box = control<QLineEdit>("Text1");
        box->setFocus();
        // A selection gives Ctrl+X something to cut, without which the unchanged text below would
        // prove nothing.
        box->selectAll();
        // The answer is no, so the game stays open after the question.
        dialogs.answers = {false};
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("KalVurem")); // Ctrl+X must not cut
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].text, QStringLiteral("Do you really want to leave the game?"));
    }

    void tabOrderRunsDownTheControlColumn()
    {
        // Each group of options is a single stop, at its chosen button: Option1, Option4 and
        // Option6 with the default settings.
        const QStringList expected{"Picture1", "Picture3", "Option1", "Option4",
                                   "Option6",  "Text1",    "Picture2"};
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            // The focus moves with each Tab, so the widget is asked for anew on every turn.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(visited, expected);
    }

    void enterPressesTheFocusedStartButtonAndHidesTheSetUp()
    {
        auto* start = control<QPushButton>("Command1");
        QTest::keyClick(start, Qt::Key_Return);
        QCOMPARE(start->text(), QStringLiteral("Next"));
        for (const char* name : {"Frame1", "Frame2", "Frame3", "Frame4", "Text1"}) {
            QVERIFY2(!control<QWidget>(name)->isVisible(), name);
        }
        // Hiding the set-up must not move the focus, or the next Enter would not reach the button.
        QVERIFY(start->hasFocus());
    }

    void resetAsksAndOnlyYesActs_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("caption");
        QTest::newRow("yes") << true << "Start";
        QTest::newRow("no") << false << "Next";
    }
    void resetAsksAndOnlyYesActs()
    {
        QFETCH(bool, yes);
        QFETCH(QString, caption);
        auto* start = control<QPushButton>("Command1");
        // The game is started first, so that the caption is "Next" and the set-up hidden. Only
        // then can the two answers be told apart.
        QTest::keyClick(start, Qt::Key_Space);
        dialogs.shown.clear();
        dialogs.answers = {yes};

        action("GameReset")->trigger();

        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].kind, QStringLiteral("question"));
        QCOMPARE(dialogs.shown[0].text, QStringLiteral("Reset game?"));
        QCOMPARE(dialogs.shown[0].title, QStringLiteral("Kal Vurem"));
        QCOMPARE(start->text(), caption);
        // The set-up returns exactly when the answer was yes, so the answer itself is the expected
        // visibility.
        QCOMPARE(control<QWidget>("Frame1")->isVisible(), yes);
        QCOMPARE(control<QWidget>("Text1")->isVisible(), yes);
    }

    void exitAsksAndOnlyYesLeaves_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void exitAsksAndOnlyYesLeaves()
    {
        QFETCH(bool, yes);
        // The spy has to be connected before the action is triggered, as it counts only signals
        // sent after that.
        QSignalSpy leaving(window.get(), &Spiel::exitRequested);
        dialogs.answers = {yes};

        action("End")->trigger();

        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].text, QStringLiteral("Do you really want to leave the game?"));
        QCOMPARE(dialogs.shown[0].title, QStringLiteral("Achtung"));
        QCOMPARE(leaving.size(), yes ? 1 : 0);
    }

    void theSwordPointsOverThePageAndControlsKeepTheirOwnPointer()
    {
        const QCursor sword = window->page().cursor();
        // BitmapCursor is the shape Qt reports for a cursor made from a picture.
        QCOMPARE(sword.shape(), Qt::BitmapCursor);
        QCOMPARE(sword.hotSpot(), QPoint(0, 0));
        QCOMPARE(sword.pixmap().size(), QSize(32, 32));
        for (const char* name : {"Command1", "Option1", "Frame1", "Picture1"}) {
            // cursor() gives the parent's pointer for a widget that has set none of its own.
            QCOMPARE(control<QWidget>(name)->cursor().shape(), Qt::ArrowCursor);
        }
        QCOMPARE(control<QWidget>("Text1")->cursor().shape(), Qt::IBeamCursor);
    }

    void clearingThePageBringsBackTheBareBackground()
    {
        PageWidget& page = window->page();
        // Held by value: QImage shares its pixels until one side is painted on, so this copy keeps
        // the empty page while the canvas changes.
        const QImage bare = page.canvas();
        Printer printer(page);
        printer.text(QStringLiteral("Schwarze Rose HV")).endLine();
        // Without this check the comparison after clear() would also pass if nothing had been
        // printed.
        QVERIFY(page.canvas() != bare);
        page.clear();
        QCOMPARE(page.canvas(), bare);
    }

    void optionsAndTheBooksPicturePrintTheSetUpPage_data()
    {
        QTest::addColumn<QString>("name");
        // These rows name options that are not chosen at the start, so that each click is a real
        // change.
        QTest::newRow("win 3") << "Option2";
        QTest::newRow("draw 0") << "Option3";
        QTest::newRow("8 clubs") << "Option5";
        QTest::newRow("books") << "Picture2";
    }
    void optionsAndTheBooksPicturePrintTheSetUpPage()
    {
        QFETCH(QString, name);
        PageWidget& page = window->page();
        const QImage bare = page.canvas();

        QTest::mouseClick(control<QWidget>(name.toLatin1().constData()), Qt::LeftButton);

        QVERIFY(page.canvas() != bare);
    }

    void typingANameDoesNotReprintThePage()
    {
        PageWidget& page = window->page();
        // Prints the page first, so there is something on it that a reprint could alter.
        QTest::mouseClick(control<QWidget>("Picture2"), Qt::LeftButton);
        const QImage shown = page.canvas();
        QTest::keyClicks(control<QLineEdit>("Text1"), QStringLiteral("X"));
        QCOMPARE(page.canvas(), shown);
    }

    void aWholeSeasonPlaysWithTheEnterKey_data()
    {
        QTest::addColumn<QString>("clubOption");
        QTest::addColumn<int>("matchDays");
        QTest::newRow("12 clubs") << "Option6" << 22;
        QTest::newRow("8 clubs") << "Option5" << 14;
    }
    void aWholeSeasonPlaysWithTheEnterKey()
    {
        QFETCH(QString, clubOption);
        QFETCH(int, matchDays);
        // The game reads its fixture files from the folder it was started in.
        QVERIFY(showWindow(QStringLiteral(KALVUREM_DATA_DIR)));
        QTest::mouseClick(control<QWidget>(clubOption.toLatin1().constData()), Qt::LeftButton);
        auto* button = control<QPushButton>("Command1");
        // The click on the option may have taken the focus away from the button.
        button->setFocus();

        // The first Enter starts the game and plays day 1 as well. The loop stops one day short,
        // because the last Enter also ends the season: with 8 clubs it covers days 1 to 13, and
        // day 14 is played below.
        for (int day = 1; day < matchDays; ++day) {
            QTest::keyClick(button, Qt::Key_Return);
            QCOMPARE(window->league().season().Spieltag, double(day));
            QVERIFY(button->isVisible());
        }
        QTest::keyClick(button, Qt::Key_Return);

        QCOMPARE(window->league().season().Spieltag, double(matchDays));
        // With the last day played there is no next one, so the button goes and the fixture file
        // has to be closed.
        QVERIFY(!button->isVisible());
        QVERIFY(!window->league().isFixtureFileOpen());
        QVERIFY(dialogs.errors().isEmpty());
        QVERIFY(!control<QWidget>("Frame1")->isVisible());
    }

    void openTeamFilePrintsTheSetUpPageWhateverTheLoadDid_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("firstClub");
        QTest::addColumn<int>("messages");
        QTest::newRow("sample file") << QStringLiteral(KALVUREM_DATA_DIR "/TEAM12.KVT")
                                     << QStringLiteral("Schwarze Rose HV") << 0;
        // An empty answer stands for a cancelled dialog. The name already in the league ends in
        // two spaces and the one in the sample file does not, so the first club shows whether a
        // load took effect.
        QTest::newRow("cancel") << QString() << QStringLiteral("Schwarze Rose HV  ") << 0;
        // Opened while 12 clubs are chosen: the load reports one error and leaves the first club's
        // name as it was.
        QTest::newRow("too few records") << QStringLiteral(KALVUREM_DATA_DIR "/TEAM08.KVT")
                                         << QStringLiteral("Schwarze Rose HV  ") << 1;
    }
    void openTeamFilePrintsTheSetUpPageWhateverTheLoadDid()
    {
        QFETCH(QString, answer);
        QFETCH(QString, firstClub);
        QFETCH(int, messages);
        if (answer.isEmpty()) {
            dialogBackend.cancel();
        } else {
            dialogBackend.choose(answer);
        }
        PageWidget& page = window->page();
        const QImage bare = page.canvas();

        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);

        QCOMPARE(dialogs.errors().size(), messages);
        QCOMPARE(window->league().season().TeamName[1], firstClub);
        const QImage printed = page.canvas();
        QVERIFY(printed != bare);
        // The books picture prints the set-up page. If the image stays the same, that page was
        // already showing after the load, the cancel or the error.
        QTest::mouseClick(control<QWidget>("Picture2"), Qt::LeftButton);
        QCOMPARE(page.canvas(), printed);
    }

    void theStartUpFolderIsTheOneTheWindowWasGiven()
    {
        QCOMPARE(window->startupDirectory(), startUpFolder);
    }

    void theDiskPictureAndCtrlSSaveTheResultInTheStartUpFolder()
    {
        const QString saved = startUpFolder + QStringLiteral("/KalVurem.kve");
        // One answer is enough: the first dialog is a question, the second only a message.
        dialogs.answers = {true};
        QTest::mouseClick(control<QWidget>("Picture3"), Qt::LeftButton);
        // value() gives an empty entry for an index out of range, so a dialog that did not appear
        // fails the comparison instead of stopping the run.
        QCOMPARE(dialogs.shown.value(0).text, QStringLiteral("Shure to save result?"));
        QCOMPARE(dialogs.shown.value(1).text, QStringLiteral("Result saved in ") + saved);
        // remove() succeeds only if the file exists, so this proves that it was written and clears
        // the way for the second save.
        QVERIFY(QFile::remove(saved));

        // The dialog is answered with a path in another folder, yet the result must still go to
        // the start-up folder under the tournament name.
        dialogBackend.choose(QStringLiteral("/anywhere/else.kve"));
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogBackend.requests.constLast().title, QStringLiteral("Save result"));
        // The records were not cleared, so this save's first entry has index 2. It is the message
        // itself: Ctrl+S shows the file dialog and not the yes-or-no question.
        QCOMPARE(dialogs.shown.value(2).text, QStringLiteral("Result saved in ") + saved);
        QVERIFY(QFile::remove(saved));
    }

    void framesNeverTakeTheFocus()
    {
        for (const char* name : {"Frame1", "Frame2", "Frame3", "Frame4"}) {
            QCOMPARE(control<QGroupBox>(name)->focusPolicy(), Qt::NoFocus);
        }
    }
};

// Creates the QApplication and runs the slots. The moc file has to be included after the class,
// because a class with Q_OBJECT is defined here in a source file.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
