#include "fakes/LeagueRig.h"
#include "fakes/StartUpFolder.h"
#include "league/BuiltInClubs.h"
#include "league/League.h"
#include "league/ResultSaving.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace kalvurem;
using namespace kalvurem::testing;

// The team-file load and "Save result" share the main window's common dialog, and the
// load sets no default extension of its own: after a "Save result" the ".kve" it left is
// appended to a team file's name typed without an extension.
TEST(OpenTeamFileAfterSaveResult, AppendsTheDefaultExtensionSaveResultLeftToATypedName)
{
    LeagueRig rig;
    StartUpFolder folder;
    rig.controls.directory = folder.path();
    rig.league.startUp();
    ResultSaving saving{rig.league, rig.dialogs, rig.commonDialog};

    rig.dialogBackend.choose(folder.filePath(QStringLiteral("anything")));
    saving.saveResultChosen();
    ASSERT_TRUE(rig.dialogs.errors().isEmpty()) << rig.dialogs.errors().join('\n').toStdString();
    rig.dialogs.shown.clear();

    const QString typed = folder.filePath(QStringLiteral("TEAM12"));
    rig.dialogBackend.choose(typed);
    rig.league.DataLoad();
    EXPECT_EQ(rig.dialogBackend.requests.last().title, QStringLiteral("Load Team-File"));
    EXPECT_EQ(rig.dialogs.errors(),
              QStringList{QStringLiteral("The team file \"%1.kve\" cannot be opened: No such file "
                                         "or directory.")
                              .arg(typed)});
    EXPECT_EQ(rig.s.TeamName[1], builtInClubNames()[0]);

    // With such a file there, it is the one read.
    ASSERT_TRUE(QFile::copy(QStringLiteral(KALVUREM_DATA_DIR "/TEAM12.KVT"),
                            typed + QStringLiteral(".kve")));
    rig.dialogs.shown.clear();
    rig.dialogBackend.choose(typed);
    rig.league.DataLoad();
    EXPECT_TRUE(rig.dialogs.errors().isEmpty()) << rig.dialogs.errors().join('\n').toStdString();
    EXPECT_EQ(rig.s.TeamDatei, typed + QStringLiteral(".kve"));
    EXPECT_EQ(rig.s.TeamName[1], QStringLiteral("Schwarze Rose HV"));
}
