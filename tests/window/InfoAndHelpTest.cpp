/*
 * Opens a new main window for each test and drives the info screen and the help call through menu
 * actions, the logo, mouse clicks and key presses. The window, the recorded dialogs and the
 * scripted dialog backend come from the inherited rig: a test scripts an outcome where it needs
 * one, triggers an action and then reads what the rig recorded. Tests of the info screen fetch it
 * through a helper that waits until it is the active window, because focus checks mean little
 * before that. A closed screen goes by deferred deletion, which is flushed by hand.
 */
#include "art/FontSetup.h"
#include "fakes/WindowRig.h"
#include "window/Infoscreen.h"
#include "window/Spiel.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>

using namespace kalvurem;
using namespace kalvurem::testing;

// QObject has to stay the first base class, as moc requires it when there are several.
class InfoAndHelpTest : public QObject, public WindowRig
{
    Q_OBJECT

private:
    QAction* action(const char* name) { return window->findChild<QAction*>(QLatin1String(name)); }
    // Gives null when no info screen exists. One that never becomes active is still returned after
    // the wait runs out, so the caller's own checks decide the result.
    Infoscreen* shownInfoscreen()
    {
        // A tool window counts as active while its parent is, so wait for the window
        // system to hand it the focus itself.
        Infoscreen* info = window->findChild<Infoscreen*>();
        if (info != nullptr &&
            !QTest::qWaitFor([info] { return QApplication::activeWindow() == info; })) {
            // QVERIFY returns without a value when it fails, so it cannot stand in a function that
            // returns a pointer.
            qWarning("the info screen did not become the active window");
        }
        return info;
    }
    static void deleteClosedWindows()
    {
        // Deferred deletes wait for a return to the event loop, which does not happen while a test
        // function is still running. Naming the event type delivers them at once, and the null
        // receiver means for all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void init()
    {
        // The rig is a base of the test object and lives through all the tests, so scripted
        // results and recorded calls would otherwise carry over into the next one.
        dialogs = ScriptedDialogs();
        dialogBackend = ScriptedDialogBackend();
        QVERIFY(showWindow());
    }
    void cleanup()
    {
        // The window goes first, so that deletions posted while it is destroyed are flushed as
        // well.
        window.reset();
        deleteClosedWindows();
    }

    void infoScreenStandsAtItsPlaceWhereverTheMainWindowIs_data()
    {
        QTest::addColumn<QPoint>("mainWindowAt");
        // (-1, -1) is a marker, not a place: this row leaves the window where it opened.
        QTest::newRow("centred") << QPoint(-1, -1);
        QTest::newRow("top left") << QPoint(0, 0);
        QTest::newRow("far right") << QPoint(600, 300);
    }
    void infoScreenStandsAtItsPlaceWhereverTheMainWindowIs()
    {
        QFETCH(QPoint, mainWindowAt);
        if (mainWindowAt != QPoint(-1, -1)) {
            window->move(mainWindowAt);
        }
        action("Info")->trigger();
        Infoscreen* info = shownInfoscreen();

        QVERIFY(info->isVisible());
        QCOMPARE(info->windowTitle(), QStringLiteral("Info"));
        // Its outer corner at the place; its inside the whole size, so that a title bar
        // cuts nothing off the "Ok" button at its foot.
        QCOMPARE(info->frameGeometry().topLeft(), QPoint(187, 140));
        QCOMPARE(info->size(), QSize(331, 147));
        // Equal limits mean that the user cannot resize the screen.
        QCOMPARE(info->minimumSize(), info->maximumSize());
        QCOMPARE(info->windowType(), Qt::Tool); // no task-bar button
        const Qt::WindowFlags flags = info->windowFlags();
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(info->palette().color(QPalette::Window), QColor(Qt::white));
    }

    void infoScreenControlsStandAtTheirPlacesInTheirFonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("font");
        QTest::addColumn<qreal>("points");
        // WordSize is that of the running build, so a 64-bit build expects "64-bit Version for
        // Linux".
        const QString platform = QString::number(QSysInfo::WordSize) + "-bit Version for Linux";
        // The zero size marks a label that fits itself to its text: QRect(32, 16, 0, 0) is empty,
        // so only the position (32, 16) is compared.
        QTest::newRow("Label1") << "Label1" << QRect(32, 16, 0, 0) << "Kal Vurem"
                                << "Viking" << 18.0;
        QTest::newRow("Command1") << "Command1" << QRect(72, 112, 113, 21) << "&Ok"
                                  << "MS Sans Serif" << 8.25;
        QTest::newRow("Label2") << "Label2" << QRect(80, 88, 105, 17) << "A football league"
                                << "Comic Sans MS" << 8.25;
        QTest::newRow("Label3") << "Label3" << QRect(48, 56, 161, 17)
                                << "Kal Vurem, Version 3.1.0006"
                                << "Comic Sans MS" << 8.25;
        QTest::newRow("Label4") << "Label4" << QRect(8, 72, 241, 17) << platform << "Comic Sans MS"
                                << 8.25;
        // No font name marks a picture. Its row ends after the pixmap check, so the text and the
        // size of 0.0 are not compared.
        QTest::newRow("Image1") << "Image1" << QRect(248, 48, 72, 55) << QString() << QString()
                                << 0.0;
    }
    void infoScreenControlsStandAtTheirPlacesInTheirFonts()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(QString, font);
        QFETCH(qreal, points);
        action("Info")->trigger();
        auto* control = shownInfoscreen()->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);

        if (place.isEmpty()) {
            QCOMPARE(control->pos(), place.topLeft()); // fitted to its text
        } else {
            QCOMPARE(control->geometry(), place);
        }
        if (font.isEmpty()) {
            QVERIFY(!qobject_cast<QLabel*>(control)->pixmap().isNull());
            return;
        }
        // family() gives the name that was asked for, even where another face is drawn in its
        // place.
        QCOMPARE(control->font().family(), font);
        QCOMPARE(control->font().pointSizeF(), points);
        QCOMPARE(control->font().weight(), QFont::Normal);
        const auto* label = qobject_cast<QLabel*>(control);
        // Command1 is a button, so the label cast gives null and the text comes from the button.
        // It keeps its "&", so the width check below measures "&Ok", one character more than is
        // drawn.
        const QString shown =
            label != nullptr ? label->text() : qobject_cast<QPushButton*>(control)->text();
        QCOMPARE(shown, text);
        // The whole text shows: none of it is cut off at the control's edge.
        QVERIFY2(QFontMetrics(control->font()).horizontalAdvance(shown) <= control->width(),
                 qPrintable(QFontInfo(control->font()).family()));
    }

    void theTitleFaceStandsInForViking()
    {
        // QFontInfo resolves the request to the face really used, so this depends on the
        // substitutes installed in initTestCase().
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Viking"), 18)).family(),
                 QStringLiteral("Klaudia"));
    }

    void logoAndMenuShowTheOneInfoScreen()
    {
        action("Info")->trigger();
        Infoscreen* first = shownInfoscreen();
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("Image1")), Qt::LeftButton);
        action("Info")->trigger();

        QCOMPARE(window->findChildren<Infoscreen*>().size(), 1);
        // The same pointer shows that the later click and menu call reused the screen instead of
        // replacing it.
        QCOMPARE(window->findChild<Infoscreen*>(), first);
        QVERIFY(first->isVisible());
    }

    void logoAloneShowsTheInfoScreen()
    {
        // No menu call comes before this click, so the logo itself has to create the screen.
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("Image1")), Qt::LeftButton);
        QVERIFY(shownInfoscreen() != nullptr);
        QVERIFY(window->findChild<Infoscreen*>()->isVisible());
    }

    void okKeysAndCloseBoxCloseTheInfoScreen_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Space") << "Space";
        QTest::newRow("Ok clicked") << "click";
        QTest::newRow("close box") << "close";
    }
    void okKeysAndCloseBoxCloseTheInfoScreen()
    {
        QFETCH(QString, way);
        action("Info")->trigger();
        // QPointer turns null when its object is destroyed, which a plain pointer would not show.
        QPointer<Infoscreen> info = shownInfoscreen();
        auto* ok = info->findChild<QPushButton*>(QStringLiteral("Command1"));
        // The key rows send their key to whatever has the focus, so this check ties them to "Ok".
        QCOMPARE(QApplication::focusWidget(), ok);

        if (way == QLatin1String("Enter")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else if (way == QLatin1String("Space")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        } else if (way == QLatin1String("click")) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            info->close();
        }
        deleteClosedWindows();
        // Null here means that closing destroys the screen and does not just hide it.
        QVERIFY(info.isNull());

        // The next showing creates it afresh, with the focus on "Ok" again.
        action("Info")->trigger();
        Infoscreen* again = shownInfoscreen();
        QVERIFY(again != nullptr);
        QCOMPARE(QApplication::focusWidget(),
                 again->findChild<QPushButton*>(QStringLiteral("Command1")));
    }

    void helpfileAsksForTheContentsPageEveryTime()
    {
        // Other values are put in first, so the test fails if the action merely keeps the settings
        // it finds.
        window->commonDialog().HelpFile = QStringLiteral("other.HLP");
        window->commonDialog().HelpCommand = 1;
        action("Hilfedatei")->trigger();
        action("Hilfedatei")->trigger();

        // The count is checked before the loop, which would pass unnoticed over an empty list.
        QCOMPARE(dialogBackend.helpCalls.size(), 2);
        for (const auto& call : dialogBackend.helpCalls) {
            QCOMPARE(call.helpFile, QStringLiteral("kv3.HLP"));
            QCOMPARE(call.helpCommand, 3);
        }
        QCOMPARE(window->commonDialog().HelpFile, QStringLiteral("kv3.HLP"));
        // QCOMPARE wants the same type on both sides, hence the cast.
        QCOMPARE(window->commonDialog().HelpCommand, qint16(3));
        QVERIFY(dialogs.shown.isEmpty());
    }

    void aFailingHelpCallIsReportedAndTheGameGoesOn()
    {
        // The scripted reason has no full stop; the message puts its own text around it and adds
        // one.
        dialogBackend.helpResult = DialogResult::failed(QStringLiteral("no viewer here"));
        action("Hilfedatei")->trigger();

        QCOMPARE(dialogs.errors(),
                 QStringList{QStringLiteral("The help cannot be shown: no viewer here.")});
        QVERIFY(window->isVisible());
        // Starting a game after the error shows that the window still takes input.
        auto* start = window->findChild<QPushButton*>(QStringLiteral("Command1"));
        QTest::keyClick(start, Qt::Key_Space);
        QCOMPARE(start->text(), QStringLiteral("Next"));
    }
};

QTEST_MAIN(InfoAndHelpTest)
#include "InfoAndHelpTest.moc"
