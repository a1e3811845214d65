#include "window/FocusKeeper.h"
#include "art/FontSetup.h"
#include "art/PictureButton.h"
#include "editor/Edit.h"
#include "editor/EditorOpener.h"
#include "fakes/WindowRig.h"
#include "window/Spiel.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

// A window that stands on its own, as the editor and the help viewer do.
std::unique_ptr<QWidget> shownWindow(const QString& title)
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(title);
    window->resize(200, 100);
    window->show();
    return window;
}

bool activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace

// Where the keyboard focus goes when a window of the game closes or is clicked. Qt's own
// handing on covers a dialog over its parent only, and the offscreen platform never moves
// the focus by itself, so these cases fail without the keeper, as they do on an X display
// without a window manager.
class FocusKeeperTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FocusKeeper> keeper;

private slots:
    void initTestCase() { installFontSubstitutes(); }
    void init() { keeper = std::make_unique<FocusKeeper>(); }
    void cleanup() { keeper.reset(); }

    void closedWindowHandsTheFocusToTheOneBefore()
    {
        auto first = shownWindow(QStringLiteral("first"));
        QVERIFY(activate(first.get()));
        auto second = shownWindow(QStringLiteral("second"));
        QVERIFY(activate(second.get()));

        second->close();

        QTRY_COMPARE(QApplication::activeWindow(), first.get());
    }

    void windowClosedRightAfterItsDialogStillHandsTheFocusOn()
    {
        // The editor's save: its dialog closes, and the editor closes before the window
        // system has said that the focus came back to it.
        auto first = shownWindow(QStringLiteral("first"));
        QVERIFY(activate(first.get()));
        auto second = shownWindow(QStringLiteral("second"));
        QVERIFY(activate(second.get()));
        QDialog dialog(second.get());
        QTimer::singleShot(0, &dialog, [&dialog] {
            // A dialog counts as active while its parent is: wait for the dialog itself.
            QVERIFY(QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }));
            dialog.accept();
        });
        dialog.exec();
        second->close();

        QTRY_COMPARE(QApplication::activeWindow(), first.get());
    }

    void windowThatHadNoFocusTakesNothingWhenItCloses()
    {
        auto first = shownWindow(QStringLiteral("first"));
        auto second = shownWindow(QStringLiteral("second"));
        auto third = shownWindow(QStringLiteral("third"));
        QVERIFY(activate(second.get()));
        QVERIFY(activate(third.get()));

        first->close();
        QTest::qWait(50);

        QCOMPARE(QApplication::activeWindow(), third.get());
    }

    void clickGivesAWindowTheFocus()
    {
        auto first = shownWindow(QStringLiteral("first"));
        auto second = shownWindow(QStringLiteral("second"));
        QVERIFY(activate(first.get()));

        QTest::mouseClick(second->windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));

        QTRY_COMPARE(QApplication::activeWindow(), second.get());
    }

    void editorHasTheFocusWhenShownAndGivesItBackWhenSaved()
    {
        WindowRig rig;
        Spiel& game = rig.makeWindow(rig.folder.path());
        game.show();
        QVERIFY(activate(&game));

        rig.dialogBackend.cancel(); // the open dialog: an empty editor
        game.teamFileEditor().open();
        Edit* editor = game.teamFileEditor().editor();
        QVERIFY(editor != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(editor));
        QCOMPARE(QApplication::focusWidget(),
                 editor->findChild<QWidget*>(QStringLiteral("RichTextBox1")));

        rig.dialogBackend.choose(rig.folder.filePath(QStringLiteral("saved.kvt")));
        QTest::mouseClick(editor->findChild<PictureButton*>(QStringLiteral("Image1")),
                          Qt::LeftButton);

        QTRY_COMPARE(QApplication::activeWindow(), &game);
    }
};

QTEST_MAIN(FocusKeeperTest)
#include "FocusKeeperTest.moc"
