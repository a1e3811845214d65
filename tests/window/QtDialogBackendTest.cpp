/*
 * Runs the dialog backend against real Qt windows: file dialogs through CommonDialog, and the help
 * viewer through showHelp. ShowOpen and ShowSave block until the dialog closes, so a test first
 * queues driveFileDialog, then makes the call, and afterwards checks the SeenDialog filled in
 * meanwhile. Help calls return at once, so those tests work on the viewer directly, mostly by
 * emitting anchorClicked and clicking its buttons, and read the outcome from its text. The test
 * functions share one temporary folder, so files made by one are still there for the next.
 */
#include "window/QtDialogBackend.h"
#include "fakes/TestFiles.h"
#include "platform/CommonDialog.h"
#include "window/HelpViewer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <sys/stat.h>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

// What a test saw of the file dialog while it stood open.
struct SeenDialog
{
    bool found = false;
    // Starts as true, so the check for Qt's own dialog cannot pass unless a dialog was really
    // seen.
    bool native = true;
    QString title;
    QString filterShown;
    QString folder;
    bool listed = false;
    QStringList names; // the names the dialog lists in its folder
    bool askedBeforeReplacing = false;
};

// Reads the names from the dialog's list view, found by its Qt object name, so the result is what
// the name filter lets through and not all that the folder holds. Without such a view the result
// is empty, and a wait for a name runs to its time limit.
QStringList listedNames(QFileDialog* dialog)
{
    QStringList names;
    auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (list == nullptr) {
        return names;
    }
    // The view's root is the folder on show. Rows are counted under it, because the model's own
    // top level is not that folder.
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(root); ++row) {
        names.append(list->model()->index(row, 0, root).data().toString());
    }
    return names;
}

// Drives the real file dialog from inside its own event loop: records what it shows, waits
// for its folder to be listed, then types into the name field as a user would and presses
// Enter (or Escape when typed is empty). A question about replacing a file is answered No
// and noted, and a dialog that will not close is rejected, so no test can hang.
void driveFileDialog(SeenDialog& seen, const QString& expectedName, const QString& typed)
{
    // With a delay of zero this runs when an event loop next turns, which is the dialog's own once
    // ShowOpen or ShowSave blocks. It must therefore be queued before that call. seen is held by
    // reference and has to outlive the dialog, while the two strings are copied.
    QTimer::singleShot(0, [&seen, expectedName, typed] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            if (QWidget* other = QApplication::activeModalWidget()) {
                other->close();
            }
            return;
        }
        seen.found = true;
        seen.native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
        seen.title = dialog->windowTitle();
        if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
            seen.filterShown = types->currentText();
        }
        seen.folder = dialog->directory().absolutePath();
        // The folder is listed in the background; what it shows is read once it is there.
        seen.listed =
            QTest::qWaitFor([&] { return listedNames(dialog).contains(expectedName); }, 5000);
        seen.names = listedNames(dialog);

        // Set up before the typing, because Enter may open a question whose own event loop keeps
        // keyClick from returning. The timer still fires inside that loop. With dialog as its
        // context it is dropped if the dialog is destroyed within the second.
        QTimer::singleShot(1000, dialog, [&seen, dialog] {
            if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen.askedBeforeReplacing = true;
                question->button(QMessageBox::No)->click();
            }
            QTimer::singleShot(0, dialog, &QDialog::reject);
        });
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // A missing name field also ends in Escape, so the blocked call returns as cancelled
        // instead of hanging.
        if (typed.isEmpty() || name == nullptr) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        name->setFocus();
        name->clear();
        QTest::keyClicks(name, typed);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

} // namespace

class QtDialogBackendTest : public QObject
{
    Q_OBJECT

private:
    // Shared by the whole class and removed with it. The open test compares the complete list of
    // names, so another *.kvt file left here before it would make it fail.
    QTemporaryDir folder;
    QString path(const QString& name) const { return folder.filePath(name); }

    // The text of the line at the top of the viewer's visible part.
    static QString topLine(QTextBrowser* text)
    {
        // The point is in viewport coordinates, just inside the top left corner, so the answer
        // changes with scrolling and shows where a jump landed.
        return text->cursorForPosition(QPoint(4, 4)).block().text();
    }
    static QTextBrowser* helpText(QtDialogBackend& backend)
    {
        // Needs a showHelp that was accepted before it, as a refused call leaves helpViewer()
        // null.
        return backend.helpViewer()->findChild<QTextBrowser*>(QStringLiteral("HelpText"));
    }
    // The fragments of the viewer's text, in order.
    static QList<QTextFragment> fragments(QTextBrowser* text)
    {
        QList<QTextFragment> all;
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            for (auto part = block.begin(); !part.atEnd(); ++part) {
                all.append(part.fragment());
            }
        }
        return all;
    }
    // Clicks the middle of a fragment with the mouse, as a reader does, which also puts the
    // text cursor there.
    static void clickInto(QTextBrowser* text, const QTextFragment& fragment)
    {
        QTextCursor inside(text->document());
        // A fragment at position 10 with 12 characters puts the cursor at 16, inside the link or
        // heading and not at its edge.
        inside.setPosition(fragment.position() + fragment.length() / 2);
        // cursorRect answers in viewport coordinates, so the click goes to the viewport. The
        // fragment has to be in the visible part, as nothing here scrolls to it.
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(inside).center());
    }
    void showFixtureHelp(QtDialogBackend& backend)
    {
        // QFile::copy does not overwrite, and an earlier test may have left its own kv3.HLP here.
        QFile::remove(path(QStringLiteral("kv3.HLP")));
        QVERIFY(QFile::copy(QStringLiteral(KALVUREM_TEST_DATA_DIR "/help/fixture.HLP"),
                            path(QStringLiteral("kv3.HLP"))));
        backend.setHelpFolder(folder.path());
        QVERIFY(backend.showHelp(QStringLiteral("kv3.HLP"), CommonDialog::helpContents).isDone());
        QVERIFY(QTest::qWaitForWindowExposed(backend.helpViewer()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(writeFileBytes(path(QStringLiteral("TEAM12.KVT")), "x"));
        QVERIFY(writeFileBytes(path(QStringLiteral("notes.txt")), "x"));
    }

    void openDialogIsQtsOwnAndStartsInTheOfferedFolder_data()
    {
        QTest::addColumn<bool>("offerName");
        QTest::newRow("no name set: the current folder") << false;
        QTest::newRow("a name set: its folder") << true;
    }
    void openDialogIsQtsOwnAndStartsInTheOfferedFolder()
    {
        QFETCH(bool, offerName);
        // When a name is offered, the current folder is moved elsewhere, so the dialog can find
        // the test's folder only through FileName. setCurrent holds for the whole process, also
        // after this test.
        QDir::setCurrent(offerName ? QDir::tempPath() : folder.path());
        QtDialogBackend backend(nullptr);
        CommonDialog dialog(backend);
        dialog.DialogTitle = QStringLiteral("Open Team-File");
        dialog.Filter = QStringLiteral("Kal Vurem Teams (*.KVT)|*.kvt");
        dialog.FilterIndex = 1;
        dialog.CancelError = true;
        dialog.FileName = offerName ? path(QStringLiteral("TEAM08.KVT")) : QString();
        // This file is never made, yet the dialog must end as done and return the name: a missing
        // file does not keep Open from closing.
        const QString typed = path(QStringLiteral("NOSUCH.KVT"));
        SeenDialog seen;
        driveFileDialog(seen, QStringLiteral("TEAM12.KVT"), typed);

        const DialogResult result = dialog.ShowOpen();

        QVERIFY(seen.found);
        QVERIFY(seen.listed);
        QVERIFY(!seen.native);
        QCOMPARE(seen.title, QStringLiteral("Open Team-File"));
        QCOMPARE(seen.filterShown, QStringLiteral("Kal Vurem Teams (*.KVT)"));
        QCOMPARE(seen.folder, QDir(folder.path()).absolutePath());
        // "*.kvt" offers the upper-case name, and nothing the filter does not match.
        QCOMPARE(seen.names, QStringList{QStringLiteral("TEAM12.KVT")});
        QVERIFY(result.isDone());
        QCOMPARE(dialog.FileName, typed);
    }

    void saveDialogReplacesAnExistingFileWithoutAsking()
    {
        const QString existing = path(QStringLiteral("Cup.kve"));
        QVERIFY(writeFileBytes(existing, "old"));
        QtDialogBackend backend(nullptr);
        CommonDialog dialog(backend);
        dialog.DialogTitle = QStringLiteral("Save result");
        dialog.Filter = QStringLiteral("Kal Vurem Results (*.KVE)|*.kve");
        dialog.FilterIndex = 1;
        dialog.DefaultExt = QStringLiteral(".kve");
        dialog.CancelError = true;
        dialog.FileName = path(QStringLiteral("Cup"));
        SeenDialog seen;
        driveFileDialog(seen, QStringLiteral("Cup.kve"), existing);

        const DialogResult result = dialog.ShowSave();

        QVERIFY(seen.found);
        QVERIFY(!seen.native);
        // Set only when a message box stands open as the driver's one-second timer fires.
        QVERIFY(!seen.askedBeforeReplacing);
        QCOMPARE(seen.filterShown, QStringLiteral("Kal Vurem Results (*.KVE)"));
        QVERIFY(result.isDone());
        QCOMPARE(dialog.FileName, existing);
        QCOMPARE(fileBytes(existing), QByteArray("old")); // the dialog itself writes nothing
    }

    void escapeCancelsTheDialog()
    {
        QtDialogBackend backend(nullptr);
        CommonDialog dialog(backend);
        dialog.Filter = QStringLiteral("Kal Vurem Teams (*.KVT)|*.kvt");
        dialog.CancelError = true;
        dialog.FileName = path(QStringLiteral("TEAM12.KVT"));
        SeenDialog seen;
        driveFileDialog(seen, QStringLiteral("TEAM12.KVT"), QString());

        QVERIFY(dialog.ShowOpen().isCancelled());
        QVERIFY(seen.found);
        QCOMPARE(dialog.FileName, path(QStringLiteral("TEAM12.KVT")));
    }

    void helpOpensOneViewerWithoutWaitingAndShowsTheContentsEveryTime()
    {
        QtDialogBackend backend(nullptr);
        showFixtureHelp(backend);
        HelpViewer* viewer = backend.helpViewer();
        QTextBrowser* text = helpText(backend);
        QVERIFY(viewer->isVisible());
        // No modal window means that showHelp returned with the viewer open beside the program
        // instead of blocking it.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(topLine(text), QStringLiteral("Contents"));

        // Emitting the signal reaches the viewer's handler as a click on a link would, but needs
        // no mouse position.
        emit text->anchorClicked(QUrl(QStringLiteral("#second")));
        QCOMPARE(topLine(text), QStringLiteral("Second topic"));

        // Asked again while it is open: the same window, on its contents page.
        QVERIFY(backend.showHelp(QStringLiteral("kv3.HLP"), CommonDialog::helpContents).isDone());
        QCOMPARE(backend.helpViewer(), viewer);
        QCOMPARE(topLine(text), QStringLiteral("Contents"));

        // Asked again after the reader closed it: shown again, on its contents page.
        emit text->anchorClicked(QUrl(QStringLiteral("#first")));
        // Closing must not replace the viewer: the pointer taken at the start is compared again
        // after the next showHelp.
        viewer->close();
        QVERIFY(backend.showHelp(QStringLiteral("kv3.HLP"), CommonDialog::helpContents).isDone());
        QCOMPARE(backend.helpViewer(), viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(topLine(text), QStringLiteral("Contents"));
    }

    void backAndContentsRetraceTheWay()
    {
        QtDialogBackend backend(nullptr);
        showFixtureHelp(backend);
        QTextBrowser* text = helpText(backend);
        auto* back = backend.helpViewer()->findChild<QPushButton*>(QStringLiteral("Back"));
        auto* contents = backend.helpViewer()->findChild<QPushButton*>(QStringLiteral("Contents"));
        QVERIFY(!back->isEnabled());

        emit text->anchorClicked(QUrl(QStringLiteral("#first")));
        emit text->anchorClicked(QUrl(QStringLiteral("#second")));
        // Contents counts as a step of its own: the way is now Contents, first, second, Contents,
        // so three Backs lead over second and first to the start.
        contents->click();
        QCOMPARE(topLine(text), QStringLiteral("Contents"));
        back->click();
        QCOMPARE(topLine(text), QStringLiteral("Second topic"));
        back->click();
        QCOMPARE(topLine(text), QStringLiteral("First topic"));
        back->click();
        QCOMPARE(topLine(text), QStringLiteral("Contents"));
        QVERIFY(!back->isEnabled());
    }

    void linksLeadOnlyToTheFilesOwnTopics_data()
    {
        // Three of the rows end in #first, a topic the fixture does have, so the part before the #
        // alone must make those links fail.
        QTest::addColumn<QString>("link");
        QTest::newRow("a file") << "file:///etc/hostname";
        QTest::newRow("a web page") << "https://example.org/#first";
        QTest::newRow("another file's topic") << "other.HLP#first";
        QTest::newRow("a topic that is not there") << "#nosuch";
        QTest::newRow("a topic with a query") << "?x=1#first";
    }
    void linksLeadOnlyToTheFilesOwnTopics()
    {
        QFETCH(QString, link);
        QtDialogBackend backend(nullptr);
        showFixtureHelp(backend);
        QTextBrowser* text = helpText(backend);
        const QString shown = text->toPlainText();

        emit text->anchorClicked(QUrl(link));

        QCOMPARE(topLine(text), QStringLiteral("Contents"));
        QCOMPARE(text->toPlainText(), shown);
        // A refused link must add no step to the way, or Back would lead from the contents to the
        // contents.
        QVERIFY(
            !backend.helpViewer()->findChild<QPushButton*>(QStringLiteral("Back"))->isEnabled());
    }

    void viewerNamesAHelpFileItCannotRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing.HLP"
                                 << "No such file or directory";
        QTest::newRow("a FIFO") << "fifo.HLP"
                                << "it is a FIFO";
        QTest::newRow("a folder") << "folder.HLP"
                                  << "it is a folder";
        QTest::newRow("too large") << "large.HLP"
                                   << "it is larger than";
    }
    void viewerNamesAHelpFileItCannotRead()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // This function runs once per data row in the same folder, so from the second row on the
        // FIFO already exists and EEXIST counts as success.
        QVERIFY(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo.HLP"))).constData(), 0600) ==
                    0 ||
                errno == EEXIST);
        QDir(folder.path()).mkpath(QStringLiteral("folder.HLP"));
        // One byte above the limit, the smallest size that has to be refused.
        QVERIFY(writeFileBytes(path(QStringLiteral("large.HLP")),
                               QByteArray(HelpViewer::maxFileBytes + 1, 'x')));
        QtDialogBackend backend(nullptr);
        backend.setHelpFolder(folder.path());

        // An unreadable file still gives a done result: the reason is told in the viewer itself,
        // unlike the refusals in helpRefusesWhatItCannotShow, which open no viewer.
        QVERIFY(backend.showHelp(name, CommonDialog::helpContents).isDone());

        QVERIFY(backend.helpViewer()->isVisible());
        const QString shown = helpText(backend)->toPlainText();
        QVERIFY2(shown.contains(QLatin1Char('"') + path(name) + QLatin1Char('"')),
                 qPrintable(shown));
        QVERIFY2(shown.contains(reason), qPrintable(shown));
    }

    void aMessageIsPlainTextWhateverTheCursorStoodIn_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("topic");
        QTest::newRow("a link clicked") << "click link"
                                        << "Second topic";
        QTest::newRow("a link chosen with Tab and Enter") << "keys"
                                                          << "First topic";
        QTest::newRow("the heading clicked") << "click heading"
                                             << "Contents";
    }
    // Plain text set into a text edit can take over the character format at its cursor. Each row
    // therefore first puts the cursor in a link or heading, then asks for a missing file and
    // checks the message for leftovers of that format.
    void aMessageIsPlainTextWhateverTheCursorStoodIn()
    {
        QFETCH(QString, way);
        QFETCH(QString, topic);
        QtDialogBackend backend(nullptr);
        showFixtureHelp(backend);
        QTextBrowser* text = helpText(backend);
        const QList<QTextFragment> shown = fragments(text);
        if (way == QLatin1String("keys")) {
            text->setFocus();
            QTest::keyClick(text, Qt::Key_Tab); // selects the first link
            QTest::keyClick(text, Qt::Key_Return);
        } else {
            const bool link = way == QLatin1String("click link");
            const auto target = std::find_if(shown.begin(), shown.end(), [link](const auto& f) {
                return link ? f.charFormat().anchorHref() == QLatin1String("#second")
                            : f.text() == QLatin1String("Contents");
            });
            QVERIFY(target != shown.end());
            clickInto(text, *target);
        }
        QCOMPARE(topLine(text), topic);

        QVERIFY(
            backend.showHelp(QStringLiteral("missing.HLP"), CommonDialog::helpContents).isDone());

        QVERIFY(text->toPlainText().startsWith(QStringLiteral("The help file ")));
        for (const QTextFragment& fragment : fragments(text)) {
            // The checks below each look for one trace that a link or heading would leave: the
            // anchor, underline, colour, weight and size. hasProperty asks whether a value was set
            // at all, whatever it is.
            const QTextCharFormat format = fragment.charFormat();
            const QByteArray part = fragment.text().toUtf8();
            QVERIFY2(!format.isAnchor() && format.anchorHref().isEmpty(), part.constData());
            QVERIFY2(!format.fontUnderline(), part.constData());
            QVERIFY2(!format.hasProperty(QTextFormat::ForegroundBrush), part.constData());
            QVERIFY2(!format.hasProperty(QTextFormat::FontWeight), part.constData());
            QVERIFY2(!format.hasProperty(QTextFormat::FontSizeAdjustment) &&
                         !format.hasProperty(QTextFormat::FontPointSize),
                     part.constData());
        }
    }

    void picturesAHelpFileNamesAreNeverRead()
    {
        const QString fifo = path(QStringLiteral("picture.png"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 || errno == EEXIST);
        QVERIFY(writeFileBytes(
            path(QStringLiteral("kv3.HLP")),
            QStringLiteral("<h1>Contents</h1><img src=\"%1\"><img src=\"file://%1\">")
                .arg(fifo)
                .toUtf8()));
        QtDialogBackend backend(nullptr);
        backend.setHelpFolder(folder.path());

        // Opening the FIFO would wait for a writer for ever.
        QVERIFY(backend.showHelp(QStringLiteral("kv3.HLP"), CommonDialog::helpContents).isDone());
        QVERIFY(QTest::qWaitForWindowExposed(backend.helpViewer()));
        QVERIFY(topLine(helpText(backend)).startsWith(QStringLiteral("Contents")));
    }

    void theShippedHelpLinksEveryContentsEntryToATopic()
    {
        QtDialogBackend backend(nullptr);
        backend.setHelpFolder(QStringLiteral(KALVUREM_DATA_DIR));
        QVERIFY(backend.showHelp(QStringLiteral("kv3.HLP"), CommonDialog::helpContents).isDone());
        QTextBrowser* text = helpText(backend);
        auto* back = backend.helpViewer()->findChild<QPushButton*>(QStringLiteral("Back"));
        QStringList links;
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            for (auto part = block.begin(); !part.atEnd(); ++part) {
                const QTextCharFormat format = part.fragment().charFormat();
                // Anchors without a target mark places in the text and are not links. A link used
                // twice is kept once.
                if (format.isAnchor() && !format.anchorHref().isEmpty() &&
                    !links.contains(format.anchorHref())) {
                    links.append(format.anchorHref());
                }
            }
        }
        // Guards the loop below, which would pass without a single check if no links were found.
        QVERIFY(links.size() >= 10);

        for (const QString& link : links) {
            // Contents and then Back until it is disabled empties the way, so an enabled Back
            // after the jump can only come from this link.
            backend.helpViewer()->findChild<QPushButton*>(QStringLiteral("Contents"))->click();
            while (back->isEnabled()) {
                back->click();
            }
            emit text->anchorClicked(QUrl(link));
            // A link to a missing topic adds no step and leaves Back disabled. #contents is let
            // through, since it may lead to the page already shown.
            QVERIFY2(back->isEnabled() || link == QLatin1String("#contents"), qPrintable(link));
        }
    }

    void helpRefusesWhatItCannotShow_data()
    {
        QTest::addColumn<QString>("helpFile");
        QTest::addColumn<int>("command");
        QTest::newRow("no help file") << "" << 3;
        QTest::newRow("a command other than the contents") << "kv3.HLP" << 1;
    }
    void helpRefusesWhatItCannotShow()
    {
        QFETCH(QString, helpFile);
        QFETCH(int, command);
        QtDialogBackend backend(nullptr);

        const DialogResult result = backend.showHelp(helpFile, command);

        QVERIFY(result.isFailed());
        QVERIFY(!result.error().isEmpty());
        // A refusal must come without a viewer being made, so no empty help window is left on
        // screen.
        QCOMPARE(backend.helpViewer(), nullptr);
    }
};

QTEST_MAIN(QtDialogBackendTest)
#include "QtDialogBackendTest.moc"
