#pragma once

#include "fakes/CharGridPage.h"
#include "fakes/FakeControls.h"
#include "fakes/LeagueTestAccess.h"
#include "fakes/ScriptedDialogBackend.h"
#include "fakes/ScriptedDialogs.h"
#include "fakes/ScriptedRandom.h"
#include "league/League.h"

namespace kalvurem::testing {

// The league with its window replaced by fakes: a character-grid page, controls whose name
// box sets the tournament name as the real one does, scripted dialogs and
// scripted random numbers.
struct LeagueRig
{
    CharGridPage page;
    FakeControls controls;
    ScriptedDialogs dialogs;
    ScriptedRandom random;
    ScriptedDialogBackend dialogBackend;
    CommonDialog commonDialog{dialogBackend};
    League league{page, controls, dialogs, commonDialog, random};
    // The season as the window sees it.
    const SeasonState& s = league.season();
    // The season open for arranging records that no operation sets directly.
    SeasonState& arranged = LeagueTestAccess::season(league);

    LeagueRig()
    {
        // The window's name box hands every change to the league.
        controls.onNameBoxChanged = [this](const QString& text) { league.setTournamentName(text); };
    }
    LeagueRig(const LeagueRig&) = delete;
    LeagueRig& operator=(const LeagueRig&) = delete;
};

} // namespace kalvurem::testing
