/*
 * Drives the start screen and the hand-over to the main window through GameOpening, using real Qt
 * windows but scripted dialogs and random numbers. A test calls startGame, which stores a factory
 * for the main window and shows the start screen, and then sends it input through perform. The
 * factory records how often it ran and whether the start screen was still visible at that moment,
 * and the tests read those two members afterwards. One fixture object serves every test and data
 * row, so startGame resets the records and cleanup drops the opening in between.
 */
#include "art/FontSetup.h"
#include "fakes/ScriptedDialogBackend.h"
#include "fakes/ScriptedDialogs.h"
#include "fakes/ScriptedRandom.h"
#include "window/Centring.h"
#include "window/GameOpening.h"
#include "window/HelpViewer.h"
#include "window/Infoscreen.h"
#include "window/QtDialogBackend.h"
#include "window/Spiel.h"
#include "window/Startbild.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

// What the player does to the start screen.
enum class Gesture
{
    DoubleClickOnGameName,
    DoubleClickBesideIt,
    RightDoubleClick,
    SingleClick,
    Enter,
    Space,
    Escape,
};

} // namespace

// Lets a Gesture be stored in a QVariant, which is how the test table holds its cells between
// addColumn and QFETCH.
Q_DECLARE_METATYPE(Gesture)

class StartScreenTest : public QObject
{
    Q_OBJECT

private:
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    QTemporaryDir folder;
    QtDialogBackend dialogBackend{nullptr};
    int mainWindowsBuilt = 0;
    bool startScreenShownWhileBuilding = false;
    // Declared last so that it is destroyed first, while the members its factory passes to Spiel
    // still exist.
    std::unique_ptr<GameOpening> opening;

    // The opening as main.cpp runs it, with scripted message boxes.
    void startGame()
    {
        mainWindowsBuilt = 0;
        startScreenShownWhileBuilding = false;
        // The lambda reads opening through this at the time it is called, so it must not run
        // before the assignment has finished. Calling start() afterwards keeps that order.
        opening = std::make_unique<GameOpening>([this] {
            ++mainWindowsBuilt;
            // Sampled before Spiel is constructed, so the flag describes the moment when building
            // begins.
            startScreenShownWhileBuilding =
                opening->startScreen() != nullptr && opening->startScreen()->isVisible();
            auto spiel = std::make_unique<Spiel>(folder.path(), random, dialogs, dialogBackend);
            dialogBackend.setParent(spiel.get());
            return spiel;
        });
        opening->start();
        QVERIFY(QTest::qWaitForWindowExposed(opening->startScreen()));
    }

    static void perform(Startbild* screen, Gesture gesture)
    {
        auto* gameName = screen->findChild<QLabel*>(QStringLiteral("Image1"));
        // In the start screen's coordinates. The game name covers x 48 to 272 and y 248 to 296, so
        // (20, 20) is well outside it.
        const QPoint beside(20, 20);
        switch (gesture) {
        case Gesture::DoubleClickOnGameName:
            // Sent to the label itself and in its own coordinates: with the label at (48, 248),
            // this is (148, 268) on the start screen.
            QTest::mouseDClick(gameName, Qt::LeftButton, {}, QPoint(100, 20));
            break;
        case Gesture::DoubleClickBesideIt:
            QTest::mouseDClick(screen, Qt::LeftButton, {}, beside);
            break;
        case Gesture::RightDoubleClick:
            QTest::mouseDClick(screen, Qt::RightButton, {}, beside);
            break;
        case Gesture::SingleClick:
            QTest::mouseClick(screen, Qt::LeftButton, {}, beside);
            break;
        case Gesture::Enter:
            QTest::keyClick(screen, Qt::Key_Return);
            break;
        case Gesture::Space:
            QTest::keyClick(screen, Qt::Key_Space);
            break;
        case Gesture::Escape:
            QTest::keyClick(screen, Qt::Key_Escape);
            break;
        }
    }

private slots:
    void initTestCase()
    {
        installFontSubstitutes();
        dialogBackend.setHelpFolder(QStringLiteral(KALVUREM_DATA_DIR));
    }
    // Qt Test runs this after each test function and each data row, including failed ones, so no
    // window is carried over to the visible-window count of a later test.
    void cleanup()
    {
        opening.reset();
        QApplication::closeAllWindows();
    }

    void startScreenIsACentredBorderlessPicture()
    {
        startGame();
        Startbild* screen = opening->startScreen();
        QCOMPARE(screen->frameGeometry().size(), QSize(323, 323));
        // Equal minimum and maximum sizes mean that the window cannot be resized.
        QCOMPARE(screen->minimumSize(), screen->maximumSize());
        QCOMPARE(screen->windowType(), Qt::SplashScreen); // no task-bar button
        QVERIFY(screen->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(screen->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(screen->pos(),
                 centredOrigin(screen->screen()->geometry().size(), QSize(323, 323)).toPoint());
        QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("Image1"))->geometry(),
                 QRect(48, 248, 225, 49));
        const QWidgetList windows = QApplication::topLevelWidgets();
        // topLevelWidgets also lists hidden windows, hence the count of visible ones.
        QCOMPARE(std::count_if(windows.begin(), windows.end(),
                               [](QWidget* window) { return window->isVisible(); }),
                 1);
    }

    void onlyADoubleClickBesideTheGameNameOpensTheMainWindow_data()
    {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<bool>("opens");
        QTest::newRow("double-click on the game name") << Gesture::DoubleClickOnGameName << false;
        QTest::newRow("double-click beside it") << Gesture::DoubleClickBesideIt << true;
        QTest::newRow("right double-click") << Gesture::RightDoubleClick << false;
        QTest::newRow("single click") << Gesture::SingleClick << false;
        QTest::newRow("Enter") << Gesture::Enter << false;
        QTest::newRow("Space") << Gesture::Space << false;
        QTest::newRow("Escape") << Gesture::Escape << false;
    }
    void onlyADoubleClickBesideTheGameNameOpensTheMainWindow()
    {
        QFETCH(Gesture, gesture);
        QFETCH(bool, opens);
        startGame();
        // A QPointer turns null when the widget is destroyed, so it can still be queried after the
        // gesture has closed the screen.
        QPointer<Startbild> screen = opening->startScreen();

        perform(screen, gesture);
        // Objects released with deleteLater stay alive until their deferred delete event is
        // handled, and no event loop runs here to do so. Without this flush, a screen released
        // that way would still be non-null below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(mainWindowsBuilt, opens ? 1 : 0);
        QCOMPARE(opening->mainWindow() != nullptr, opens);
        QCOMPARE(screen.isNull(), opens); // closed for good
        if (opens) {
            QVERIFY(opening->mainWindow()->isVisible());
        } else {
            QVERIFY(screen->isVisible());
        }
    }

    void mainWindowIsBuiltOnlyAfterTheStartScreenHasClosed()
    {
        startGame();
        QCOMPARE(mainWindowsBuilt, 0);
        const QWidgetList windows = QApplication::topLevelWidgets();
        // Looks at hidden windows too, so a main window built early but not yet shown would also
        // fail the test.
        QVERIFY(std::none_of(windows.begin(), windows.end(), [](QWidget* window) {
            return qobject_cast<Spiel*>(window) != nullptr;
        }));

        perform(opening->startScreen(), Gesture::DoubleClickBesideIt);

        QCOMPARE(mainWindowsBuilt, 1);
        QVERIFY(!startScreenShownWhileBuilding);
        QVERIFY(QTest::qWaitForWindowExposed(opening->mainWindow()));
        // Closing the start screen handed over to the main window: the game goes on.
        QVERIFY(opening->startScreen() == nullptr);
    }

    void exitClosesTheInfoScreenAndTheHelpWithTheGame()
    {
        startGame();
        perform(opening->startScreen(), Gesture::DoubleClickBesideIt);
        Spiel* spiel = opening->mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(spiel));
        spiel->findChild<QAction*>(QStringLiteral("Info"))->trigger();
        spiel->findChild<QAction*>(QStringLiteral("Hilfedatei"))->trigger();
        QPointer<Infoscreen> info = spiel->findChild<Infoscreen*>();
        QVERIFY(info != nullptr && info->isVisible());
        QVERIFY(dialogBackend.helpViewer() != nullptr && dialogBackend.helpViewer()->isVisible());
        // Must be set before End is triggered, because trigger() emits its signal before it
        // returns.
        dialogs.answers = {true};

        spiel->findChild<QAction*>(QStringLiteral("End"))->trigger();

        QVERIFY(!spiel->isVisible());
        // The info screen may be either deleted or just hidden. The main window and the help
        // viewer are dereferenced without such a check, so both have to outlive the exit as hidden
        // objects.
        QVERIFY(info.isNull() || !info->isVisible());
        QVERIFY(!dialogBackend.helpViewer()->isVisible());
    }
};

// Supplies main() with a QApplication and runs the private slots as tests. The moc file has to be
// included here because the Q_OBJECT class is defined in a .cpp file and not in a header.
QTEST_MAIN(StartScreenTest)
#include "StartScreenTest.moc"
