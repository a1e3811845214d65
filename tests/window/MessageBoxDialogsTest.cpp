#include "window/MessageBoxDialogs.h"

#include <QApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>

using namespace kalvurem;

namespace {

// What the box on screen showed, read while it is open; it is then closed with Enter.
struct SeenBox
{
    // Stays false if no message box was open when the timer fired. The formats start as AutoText,
    // so a value that was never read cannot pass for PlainText.
    bool found = false;
    Qt::TextFormat boxFormat = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QString labelText;
};

// Has to be called before the box opens, and "seen" must live until the timer has fired.
void readBoxWhenShown(SeenBox& seen)
{
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        seen.found = true;
        seen.boxFormat = box->textFormat();
        // This is the object name Qt itself gives to the label with the message text.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            seen.labelFormat = label->textFormat();
            seen.labelText = label->text();
        }
        // Without this key the box would stay open and the tested call would not return.
        QTest::keyClick(box, Qt::Key_Return);
    });
}

} // namespace

class MessageBoxDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void markupShowsAsItsCharacters_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("question") << QStringLiteral("question");
        QTest::newRow("report") << QStringLiteral("report");
        QTest::newRow("error") << QStringLiteral("error");
    }
    void markupShowsAsItsCharacters()
    {
        QFETCH(QString, kind);
        // Rich text would make a heading, a picture and a link of it.
        const QString text = QStringLiteral(
            "Found \"<h1>Big</h1><img src=\"/tmp/x.png\"><a href=\"file:///etc\">here</a>\".");
        QWidget window;
        MessageBoxDialogs dialogs(&window);
        SeenBox seen;
        readBoxWhenShown(seen);

        if (kind == QLatin1String("question")) {
            QVERIFY2(dialogs.askYesNo(text, QStringLiteral("Question")), "Enter answers Yes");
        } else if (kind == QLatin1String("report")) {
            dialogs.inform(text, QStringLiteral("Report"));
        } else {
            dialogs.showError(text);
        }

        QVERIFY(seen.found);
        QCOMPARE(seen.boxFormat, Qt::PlainText);
        QCOMPARE(seen.labelFormat, Qt::PlainText);
        QCOMPARE(seen.labelText, text);
    }

    void quotedControlCharactersShowAsDrawnSigns()
    {
        // A message quotes a line feed, a tab, ESC and DEL as their visible signs; a face
        // without them would draw every one as the same empty box.
        const QString text = QStringLiteral("\u240A \u2409 \u241B \u2421");
        QWidget window;
        MessageBoxDialogs dialogs(&window);
        QFont labelFont;
        QTimer::singleShot(0, [&labelFont] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                    labelFont = label->font();
                }
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        dialogs.showError(text);

        QTextLayout layout(text, labelFont);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int drawn = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            for (const quint32 glyph : run.glyphIndexes()) {
                QVERIFY2(glyph != 0, qPrintable(run.rawFont().familyName()));
                ++drawn;
            }
        }
        QCOMPARE(drawn, text.size());
    }

    void boxStandsOverTheWindowInUse()
    {
        // The editor asks its questions through the main window's boxes; a box over the
        // main window would raise it above the editor.
        QWidget mainWindow;
        mainWindow.show();
        QWidget editor;
        editor.show();
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        MessageBoxDialogs dialogs(&mainWindow);
        // Stays null if there is no box or the box has no parent, and both then fail the
        // comparison with the editor.
        QWidget* over = nullptr;
        QTimer::singleShot(0, [&over] {
            QWidget* box = QApplication::activeModalWidget();
            if (box != nullptr) {
                over = box->parentWidget();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });

        dialogs.showError(QStringLiteral("Something"));

        QCOMPARE(over, &editor);
    }
};

QTEST_MAIN(MessageBoxDialogsTest)
#include "MessageBoxDialogsTest.moc"
