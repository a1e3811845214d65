/*
 * Checks the two ways to save a season's result: a click on the picture, which asks first, and the
 * menu entry, which goes through the save dialog. The tests script the answers, trigger the save,
 * then compare the boxes shown, the files in a start-up folder of the test's own and the state's
 * ErgebnisDatei. Both ways end in the same file, named after the tournament. A parametrised test
 * repeats both saves before, during and after a season, to show that saving leaves the open
 * fixture file and the next match day alone.
 */
#include "league/ResultSaving.h"
#include "fakes/LeagueRig.h"
#include "fakes/LeagueTestAccess.h"
#include "fakes/StartUpFolder.h"
#include "league/League.h"
#include "league/ResultFileWriter.h"
#include "league/SeasonDriver.h"

#include "fakes/QStringPrinting.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

const QString question = QStringLiteral("Shure to save result?");

// The game with its window replaced by fakes, in a start-up folder of its own. Every
// random number is 0.5, so every match of the built-in clubs ends 1:1.
struct SavingResults : public ::testing::Test, public LeagueRig
{
    // The LeagueRig base is built before these members, so league, controls, dialogs and
    // commonDialog exist by the time the driver and the saving object are initialised from them.
    StartUpFolder folder;
    SeasonDriver driver{league, controls, dialogs};
    ResultSaving saving{league, dialogs, commonDialog};

    SavingResults()
    {
        controls.directory = folder.path();
        random.fallback = 0.5f;
        league.startUp();
        // A marker that no save writes: finding it afterwards means the name was not touched,
        // which an empty string could not show, because the picture's save leaves the name empty.
        LeagueTestAccess::season(league).ErgebnisDatei = QStringLiteral("set before");
    }

    void click(int times)
    {
        for (int i = 0; i < times; ++i) {
            driver.commandClicked();
        }
    }

    // Built from the state at the moment of the call, so compare it before another match day is
    // played.
    QByteArray fileNow() const { return ResultFileWriter(s).bytes(); }
    QString report() const
    {
        return QStringLiteral("Result saved in ") + folder.path() + QStringLiteral("/KalVurem.kve");
    }
    // Picks the reports out of everything shown, in order. A save by the picture also leaves its
    // question in the list, so plain positions there would be off by one.
    QStringList reports() const
    {
        QStringList texts;
        for (const ScriptedDialogs::Shown& box : dialogs.shown) {
            if (box.kind == QLatin1String("report")) {
                texts.append(box.text);
            }
        }
        return texts;
    }
};

} // namespace

// The picture opens no file dialog and leaves ErgebnisDatei empty, where the menu leaves the file
// name in it.
TEST_F(SavingResults, ThePictureAsksAndYesSavesUnderTheTournamentName)
{
    dialogs.answers = {true};

    saving.savePictureClicked();

    // Fatal, because the lines below index both boxes.
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].kind, "question");
    EXPECT_EQ(dialogs.shown[0].text, question);
    EXPECT_EQ(dialogs.shown[0].title, "Save result");
    EXPECT_EQ(dialogs.shown[1].text, report());
    EXPECT_EQ(folder.read(QStringLiteral("KalVurem.kve")), fileNow());
    EXPECT_EQ(s.ErgebnisDatei, "");
    EXPECT_TRUE(dialogBackend.requests.isEmpty());
}

TEST_F(SavingResults, NoAtThePicturesQuestionDoesNothing)
{
    dialogs.answers = {false};

    saving.savePictureClicked();

    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, question);
    EXPECT_TRUE(folder.written().isEmpty());
    // A Yes would have emptied the name, so the marker shows that the No came before any change.
    EXPECT_EQ(s.ErgebnisDatei, "set before");
}

TEST_F(SavingResults, TheMenuSetsUpTheSaveDialogAndIgnoresTheNameChosenInIt)
{
    // Folder, base name and extension all differ from the expected file, so any part taken over
    // from the choice would show up in the list of written files.
    dialogBackend.choose(folder.filePath(QStringLiteral("chosen/Other.txt")));

    saving.saveResultChosen();

    ASSERT_EQ(dialogBackend.requests.size(), 1);
    const FileDialogRequest& request = dialogBackend.requests[0];
    EXPECT_EQ(request.kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(request.title, "Save result");
    ASSERT_EQ(request.filters.size(), 1);
    EXPECT_EQ(request.filters[0].description, "Kal Vurem Ergebnisse (*.KVE)");
    EXPECT_EQ(request.filters[0].patterns, QStringList({"*.kve"}));
    EXPECT_EQ(request.selectedFilter, 0);
    // The common dialog counts its filters from 1 and the request from 0, so index 1 here and
    // selectedFilter 0 above mean the same single filter.
    EXPECT_EQ(commonDialog.FilterIndex, 1);
    EXPECT_EQ(commonDialog.Flags, 0);
    EXPECT_EQ(commonDialog.DefaultExt, ".kve");
    EXPECT_TRUE(commonDialog.CancelError);

    EXPECT_EQ(folder.written(), QStringList({"KalVurem.kve"}));
    EXPECT_EQ(folder.read(QStringLiteral("KalVurem.kve")), fileNow());
    EXPECT_EQ(reports(), QStringList({report()}));
    EXPECT_EQ(s.ErgebnisDatei, "KalVurem.kve");
}

// A cancel gives neither report nor error, and the name stays as it was: it is set only once the
// dialog has ended with a choice.
TEST_F(SavingResults, CancellingTheSaveDialogEndsQuietly)
{
    dialogBackend.cancel();

    saving.saveResultChosen();

    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(folder.written().isEmpty());
    EXPECT_EQ(s.ErgebnisDatei, "set before");
}

TEST_F(SavingResults, ASaveDialogThatFailsSaysWhyAndSavesNothing)
{
    dialogBackend.fail(QStringLiteral("the window system has no display"));

    saving.saveResultChosen();

    EXPECT_EQ(dialogs.errors(),
              QStringList({"The save dialog cannot be shown: the window system has no display."}));
    EXPECT_TRUE(folder.written().isEmpty());
    EXPECT_EQ(s.ErgebnisDatei, "set before");
}

// The slash would split the name into folder and file. The name is stored before it is refused, so
// ErgebnisDatei holds "Cup 1/2.kve" although nothing is written. The click after the two before it
// must still reach match day 3.
TEST_F(SavingResults, ARefusedNameIsReportedAndTheSeasonGoesOn)
{
    league.setTournamentName(QStringLiteral("Cup 1/2"));
    click(2);
    dialogBackend.choose(folder.filePath(QStringLiteral("x.kve")));

    saving.saveResultChosen();

    EXPECT_EQ(dialogs.errors(), QStringList({"The tournament name \"Cup 1/2\" cannot be a file "
                                             "name: it holds \"/\"."}));
    EXPECT_TRUE(folder.written().isEmpty());
    EXPECT_EQ(s.ErgebnisDatei, "Cup 1/2.kve");
    click(1);
    EXPECT_EQ(s.Spieltag, 3);
}

// The picture saves before the first match day and the menu after the third, so the last
// comparison fails if the first file's bytes are still there. The chosen path need not exist, as
// its name is ignored.
TEST_F(SavingResults, BothWaysWriteTheSameFileAndTheLaterSaveReplacesTheEarlier)
{
    dialogs.answers = {true};
    saving.savePictureClicked();
    click(3);
    dialogBackend.choose(QStringLiteral("/anywhere/else.kve"));
    saving.saveResultChosen();

    EXPECT_EQ(reports(), QStringList({report(), report()}));
    EXPECT_EQ(folder.written(), QStringList({"KalVurem.kve"}));
    EXPECT_EQ(folder.read(QStringLiteral("KalVurem.kve")), fileNow());
}

TEST_F(SavingResults, TheEmptyTournamentNameGivesKveAloneBothWays)
{
    league.setTournamentName(QString());
    dialogs.answers = {true};
    saving.savePictureClicked();
    EXPECT_EQ(folder.written(), QStringList({".kve"}));

    dialogBackend.choose(QStringLiteral("/anywhere/else.kve"));
    saving.saveResultChosen();
    EXPECT_EQ(folder.written(), QStringList({".kve"}));
    // Entry 0 is the picture's report and entry 1 the menu's. With value(), a missing second
    // report fails as an empty text instead of indexing past the end.
    EXPECT_EQ(reports().value(1),
              QStringLiteral("Result saved in ") + folder.path() + QStringLiteral("/.kve"));
}

// The dialog object keeps its properties from one use to the next. The ".kve" left by the save
// turns the typed "/teams/Liga" into "/teams/Liga.kve", even though the filter by then asks for
// *.kvt.
TEST_F(SavingResults, TheSaveDialogsExtensionStaysForTheNextFileDialog)
{
    dialogBackend.choose(QStringLiteral("/anywhere/else.kve"));
    saving.saveResultChosen();

    // A later dialog that sets everything but the extension, as the team-file load does.
    commonDialog.DialogTitle = QStringLiteral("Load Team-File");
    commonDialog.Filter = QStringLiteral("Kal Vurem Teams (*.KVT)|*.kvt");
    commonDialog.FilterIndex = 1;
    commonDialog.Flags = 0;
    commonDialog.CancelError = true;
    dialogBackend.choose(QStringLiteral("/teams/Liga"));
    ASSERT_TRUE(commonDialog.ShowOpen().isDone());

    EXPECT_EQ(commonDialog.FileName, "/teams/Liga.kve");
}

namespace {

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one SavingResults already has.
class SavingInEveryPhase : public SavingResults, public ::testing::WithParamInterface<int>
{
};

} // namespace

TEST_P(SavingInEveryPhase, WritesTheTableAsItStandsAndTheSeasonPlaysOnUndisturbed)
{
    const int days = GetParam();
    click(days);
    // The fixture file is open only between the first and the last match day: closed at 0, open at
    // 5, closed again at 22.
    const bool running = days > 0 && days < 22;
    EXPECT_EQ(league.isFixtureFileOpen(), running);

    dialogs.answers = {true};
    saving.savePictureClicked();
    EXPECT_EQ(folder.read(QStringLiteral("KalVurem.kve")), fileNow());
    dialogBackend.choose(QStringLiteral("/anywhere/else.kve"));
    saving.saveResultChosen();
    EXPECT_EQ(folder.read(QStringLiteral("KalVurem.kve")), fileNow());
    EXPECT_EQ(league.isFixtureFileOpen(), running);
    EXPECT_EQ(s.Spieltag, days);

    // The next match day reads on in the fixture file as if nothing had been saved.
    if (days < 22) {
        // A second league plays the same days without saving and serves as the yardstick. With 5
        // days its loop runs from 0 to 5, six clicks, matching the 5 + 1 here. Both use the
        // fallback 0.5, so a difference between the pages can only come from the saves.
        LeagueRig unsaved;
        SeasonDriver unsavedDriver{unsaved.league, unsaved.controls, unsaved.dialogs};
        unsaved.controls.directory = folder.path();
        unsaved.random.fallback = 0.5f;
        unsaved.league.startUp();
        for (int day = 0; day <= days; ++day) {
            unsavedDriver.commandClicked();
        }
        click(1);
        EXPECT_EQ(page.lines(), unsaved.page.lines());
        EXPECT_EQ(s.Spieltag, days + 1);
    }
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Phases, SavingInEveryPhase, ::testing::Values(0, 5, 22),
                         [](const auto& info) {
                             // The std::string in the first branch makes the whole expression a
                             // std::string; the other two are literals of different lengths.
                             // GoogleTest takes only letters, digits and underscores in these
                             // names.
                             return info.param == 0   ? std::string("BeforeTheSeason")
                                    : info.param < 22 ? "InMidSeason"
                                                      : "AfterTheLastMatchDay";
                         });
