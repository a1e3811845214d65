#pragma once

#include "fakes/CharGridPage.h"
#include "fakes/FakeControls.h"
#include "fakes/ScriptedDialogBackend.h"
#include "fakes/ScriptedDialogs.h"
#include "fakes/ScriptedRandom.h"
#include "league/League.h"

namespace kalvurem::testing {

// The league with its window replaced by fakes: a character-grid page, controls whose name
// box writes back into the tournament name as the real one does, scripted dialogs and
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
    SeasonState& s = league.season();

    LeagueRig()
    {
        controls.onNameBoxChanged = [this](const QString& text) { s.Turniername = text; };
    }
    LeagueRig(const LeagueRig&) = delete;
    LeagueRig& operator=(const LeagueRig&) = delete;
};

} // namespace kalvurem::testing
