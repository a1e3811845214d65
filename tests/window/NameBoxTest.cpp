/*
 * Checks that the name box passes names longer than a line edit's default limit on to the league
 * uncut. init builds a new window before each test and cleanup drops it, so no text carries over.
 * The tests compare what went into the box with season().Turniername, which shows that an edit got
 * past the box itself.
 */
#include "window/NameBox.h"
#include "art/FontSetup.h"
#include "fakes/WindowRig.h"
#include "league/League.h"
#include "window/Spiel.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTest>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

// Longer than the 32767 characters a line edit keeps unless told otherwise, and not one
// letter repeated, so a name cut anywhere or put together wrongly shows.
QString longName(int length)
{
    QString name;
    name.reserve(length);
    for (int i = 0; name.size() < length; ++i) {
        name += QString::number(i) + QLatin1Char(' ');
    }
    // Whole numbers are added, so the last one can overshoot: for length 5 the text grows to "0 1
    // 2 ", six characters, and is cut to "0 1 2".
    name.truncate(length);
    return name;
}

} // namespace

class NameBoxTest : public QObject, public WindowRig
{
    Q_OBJECT

private:
    NameBox* nameBox() { return window->findChild<NameBox*>(QStringLiteral("Text1")); }

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void init()
    {
        QVERIFY(showWindow(QDir::currentPath()));
        QVERIFY(nameBox() != nullptr);
    }
    void cleanup() { window.reset(); }

    void aPastedNameIsKeptWholeHoweverLong()
    {
        const QString name = longName(40000);
        QApplication::clipboard()->setText(name);
        // Reading the text back first tells a platform without a working clipboard from a box that
        // cuts the name.
        if (QApplication::clipboard()->text() != name) {
            QSKIP("this platform has no clipboard to paste from");
        }
        nameBox()->setFocus();
        nameBox()->selectAll();

        QTest::keySequence(nameBox(), QKeySequence::Paste);

        QCOMPARE(nameBox()->text().size(), name.size());
        QCOMPARE(nameBox()->text(), name);
        QCOMPARE(window->league().season().Turniername, name);
    }

    void aLongNameTakesMoreTypingAtItsEnd()
    {
        const QString name = longName(40000);
        nameBox()->setText(name);
        QCOMPARE(window->league().season().Turniername, name);
        nameBox()->setFocus();
        nameBox()->end(false);

        QTest::keyClicks(nameBox(), QStringLiteral("Cup"));

        QCOMPARE(window->league().season().Turniername, name + QStringLiteral("Cup"));
    }
};

QTEST_MAIN(NameBoxTest)
#include "NameBoxTest.moc"
