/*
 * Drives CommonDialog against a scripted backend, so no real window is needed. The fixture tests
 * set the dialog's properties, script an outcome, call a Show method and then read both sides:
 * what the backend recorded and what is left in the dialog. Those properties outlive a call, and
 * several tests depend on that, since what one use sets is still there for the next. The last two
 * groups call the static parseFilter and withDefaultExtension directly, with tables of input and
 * expected output.
 */
#include "platform/CommonDialog.h"
#include "fakes/ScriptedDialogBackend.h"
#include "fakes/TestNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace kalvurem;
using namespace kalvurem::testing;

namespace {

// The backend is declared first because the dialog is built on it, and members are initialised in
// the order of their declaration. GoogleTest makes a new fixture for every test, so properties
// carry over only between calls within one test.
struct CommonDialogFixture : public ::testing::Test
{
    ScriptedDialogBackend backend;
    CommonDialog dialog{backend};

    // What "Save result" sets before its save dialog.
    void setUpAsSaveResult()
    {
        dialog.DialogTitle = QStringLiteral("Save result");
        dialog.Filter = QStringLiteral("Kal Vurem Ergebnisse (*.KVE)|*.kve");
        dialog.FilterIndex = 1;
        dialog.Flags = 0;
        dialog.DefaultExt = QStringLiteral(".kve");
        dialog.CancelError = true;
    }
    // What the team-file load sets: everything but the default extension and the name.
    void setUpAsTeamFileLoad()
    {
        dialog.DialogTitle = QStringLiteral("Load Team-File");
        dialog.Filter = QStringLiteral("Kal Vurem Teams (*.KVT)|*.kvt");
        dialog.FilterIndex = 1;
        dialog.Flags = 0;
        dialog.CancelError = true;
    }
};

using CommonDialogUse = CommonDialogFixture;

} // namespace

TEST_F(CommonDialogUse, ShowsTheDialogItWasSetUpForAndKeepsTheChosenNameForTheNextOpening)
{
    setUpAsTeamFileLoad();
    backend.choose(QStringLiteral("/home/player/teams/TEAM12.KVT"));
    ASSERT_TRUE(dialog.ShowOpen().isDone());
    EXPECT_EQ(dialog.FileName, QStringLiteral("/home/player/teams/TEAM12.KVT"));

    ASSERT_EQ(backend.requests.size(), 1);
    const FileDialogRequest& first = backend.requests[0];
    EXPECT_EQ(first.kind, FileDialogRequest::Kind::Open);
    EXPECT_EQ(first.title, QStringLiteral("Load Team-File"));
    ASSERT_EQ(first.filters.size(), 1);
    EXPECT_EQ(first.filters[0].description, QStringLiteral("Kal Vurem Teams (*.KVT)"));
    EXPECT_EQ(first.filters[0].patterns, QStringList{QStringLiteral("*.kvt")});
    // FilterIndex counts from one and the request from zero, so the 1 set above arrives here as 0.
    EXPECT_EQ(first.selectedFilter, 0);
    EXPECT_TRUE(first.offeredName.isEmpty()) << "nothing chosen yet: the current folder";

    // A later use that sets nothing finds every property as the first one left it.
    backend.choose(QStringLiteral("/home/player/teams/TEAM08.KVT"));
    // Only FileName has changed since the first call, so the save dialog still carries the title
    // of the load and offers TEAM12.KVT, the previous choice. FileName then moves on to
    // TEAM08.KVT.
    ASSERT_TRUE(dialog.ShowSave().isDone());
    const FileDialogRequest& second = backend.requests[1];
    EXPECT_EQ(second.kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(second.title, QStringLiteral("Load Team-File"));
    EXPECT_EQ(second.filters.size(), 1);
    EXPECT_EQ(second.offeredName, QStringLiteral("/home/player/teams/TEAM12.KVT"));
    EXPECT_EQ(dialog.FileName, QStringLiteral("/home/player/teams/TEAM08.KVT"));
    EXPECT_EQ(dialog.CancelError, true);
}

TEST_F(CommonDialogUse, GivesTheLoadDialogTheDefaultExtensionThatSaveResultLeft)
{
    setUpAsTeamFileLoad();
    backend.choose(QStringLiteral("/home/player/TEAM12"));
    ASSERT_TRUE(dialog.ShowOpen().isDone());
    EXPECT_EQ(dialog.FileName, QStringLiteral("/home/player/TEAM12")) << "no default yet";

    setUpAsSaveResult();
    backend.choose(QStringLiteral("/home/player/KalVurem"));
    ASSERT_TRUE(dialog.ShowSave().isDone());

    // Setting up the load does not touch DefaultExt, so the .kve from the save still applies and
    // TEAM12 comes back as TEAM12.kve. The first load in this test had no default and returned the
    // same name unchanged.
    setUpAsTeamFileLoad();
    backend.choose(QStringLiteral("/home/player/TEAM12"));
    ASSERT_TRUE(dialog.ShowOpen().isDone());
    EXPECT_EQ(dialog.FileName, QStringLiteral("/home/player/TEAM12.kve"));
    EXPECT_EQ(backend.requests.last().title, QStringLiteral("Load Team-File"));

    backend.choose(QStringLiteral("/home/player/TEAM12.KVT"));
    ASSERT_TRUE(dialog.ShowOpen().isDone());
    EXPECT_EQ(dialog.FileName, QStringLiteral("/home/player/TEAM12.KVT")) << "has an extension";
}

TEST_F(CommonDialogUse, ReportsACancelOnlyWhenCancelErrorIsOn)
{
    for (const bool cancelError : {true, false}) {
        SCOPED_TRACE(cancelError ? "CancelError on" : "CancelError off");
        dialog.FileName = QStringLiteral("/before/TEAM12.KVT");
        dialog.CancelError = cancelError;
        backend.cancel();
        const DialogResult result = dialog.ShowOpen();
        // Off, the dialog returns as if a file was chosen, and FileName is the one before.
        EXPECT_EQ(result.isCancelled(), cancelError);
        EXPECT_EQ(result.isDone(), !cancelError);
        EXPECT_EQ(dialog.FileName, QStringLiteral("/before/TEAM12.KVT"));
    }
}

TEST_F(CommonDialogUse, HandsOnAFailureWithItsReasonAndKeepsTheName)
{
    dialog.FileName = QStringLiteral("/before/TEAM12.KVT");
    dialog.CancelError = true;
    // A failure is a third outcome beside done and cancelled, and it carries a text. That text
    // must reach the caller unchanged, and FileName must be left alone.
    backend.fail(QStringLiteral("the window system has no display"));
    const DialogResult result = dialog.ShowSave();
    EXPECT_TRUE(result.isFailed());
    EXPECT_EQ(result.error(), QStringLiteral("the window system has no display"));
    EXPECT_EQ(dialog.FileName, QStringLiteral("/before/TEAM12.KVT"));
}

TEST_F(CommonDialogUse, StartsTheHelpViewerWithTheHelpFileAndCommand)
{
    dialog.HelpFile = QStringLiteral("kv3.HLP");
    dialog.HelpCommand = 3;
    backend.helpResult = DialogResult::failed(QStringLiteral("no viewer"));
    const DialogResult result = dialog.ShowHelp();
    EXPECT_EQ(result.error(), QStringLiteral("no viewer"));
    ASSERT_EQ(backend.helpCalls.size(), 1);
    EXPECT_EQ(backend.helpCalls[0].helpFile, QStringLiteral("kv3.HLP"));
    EXPECT_EQ(backend.helpCalls[0].helpCommand, 3);
}

TEST_F(CommonDialogUse, SelectsTheFilterCountedFromOneAndTheFirstForAnIndexOutsideThem)
{
    dialog.Filter = QStringLiteral("Teams|*.kvt|Results|*.kve|All|*");
    // Three filters make 1 to 3 the valid indexes, which become 0 to 2. Zero, 4 and -1 lie outside
    // and fall back to 0, the first filter.
    const std::pair<std::int16_t, int> cases[] = {{1, 0}, {2, 1}, {3, 2}, {0, 0}, {4, 0}, {-1, 0}};
    for (const auto& [filterIndex, selected] : cases) {
        SCOPED_TRACE(filterIndex);
        dialog.FilterIndex = filterIndex;
        // A cancelled dialog is enough here, since the request is recorded whatever the outcome
        // and the result is not looked at.
        backend.cancel();
        (void)dialog.ShowOpen();
        EXPECT_EQ(backend.requests.last().selectedFilter, selected);
    }
}

namespace {

struct FilterCase
{
    const char* name;
    QString filter;
    QList<FileFilter> entries;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FilterCase.
void PrintTo(const FilterCase& c, std::ostream* out)
{
    *out << c.filter.toStdString();
}

class FilterText : public ::testing::TestWithParam<FilterCase>
{
};

FileFilter entry(const char* description, QStringList patterns)
{
    return {QLatin1String(description), std::move(patterns)};
}

} // namespace

TEST_P(FilterText, SplitsIntoDescriptionsAndPatterns)
{
    const QList<FileFilter> parsed = CommonDialog::parseFilter(GetParam().filter);
    ASSERT_EQ(parsed.size(), GetParam().entries.size());
    for (qsizetype i = 0; i < parsed.size(); ++i) {
        EXPECT_EQ(parsed[i].description, GetParam().entries[i].description);
        EXPECT_EQ(parsed[i].patterns, GetParam().entries[i].patterns);
    }
}

// A pair is a description and its patterns, parted by a bar, and patterns are parted by semicolons
// with blanks dropped: "*.kvt; *.kve" gives two. A description whose pattern is missing or empty
// gets "*", while an empty filter gives no entry at all.
INSTANTIATE_TEST_SUITE_P(
    Filters, FilterText,
    ::testing::Values(FilterCase{"OnePair",
                                 "Kal Vurem Teams (*.KVT)|*.kvt",
                                 {entry("Kal Vurem Teams (*.KVT)", {"*.kvt"})}},
                      FilterCase{"TwoPairs",
                                 "Teams|*.kvt|Results|*.kve",
                                 {entry("Teams", {"*.kvt"}), entry("Results", {"*.kve"})}},
                      FilterCase{"SeveralPatterns",
                                 "Game files|*.kvt; *.kve",
                                 {entry("Game files", {"*.kvt", "*.kve"})}},
                      FilterCase{"DescriptionOnly", "Everything", {entry("Everything", {"*"})}},
                      FilterCase{"EmptyPattern", "Everything|", {entry("Everything", {"*"})}},
                      FilterCase{"Empty", "", {}}),
    namedBy(&FilterCase::name));

TEST(DefaultExtension, IsAppendedOnlyToANameWithoutOne)
{
    struct Case
    {
        const char* path;
        const char* defaultExt;
        const char* result;
    };
    // The dot of the default extension is optional, so ".kve" and "kve" both give TEAM12.kve. Only
    // the last part of the path counts: the dot in teams.d is no extension, but the one ending
    // "TEAM12." is enough to leave that name alone. Nothing is added where there is no file name,
    // as in "/home/", or where the default is empty or a bare dot.
    const Case cases[] = {
        {"/home/TEAM12", ".kve", "/home/TEAM12.kve"},
        {"/home/TEAM12", "kve", "/home/TEAM12.kve"},
        {"/home/TEAM12.KVT", ".kve", "/home/TEAM12.KVT"},
        {"/home/teams.d/TEAM12", ".kve", "/home/teams.d/TEAM12.kve"},
        {"/home/TEAM12.", ".kve", "/home/TEAM12."},
        {"/home/", ".kve", "/home/"},
        {"/home/TEAM12", "", "/home/TEAM12"},
        {"/home/TEAM12", ".", "/home/TEAM12"},
        {"", ".kve", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " + " + c.defaultExt);
        EXPECT_EQ(
            CommonDialog::withDefaultExtension(QLatin1String(c.path), QLatin1String(c.defaultExt)),
            QLatin1String(c.result));
    }
}
