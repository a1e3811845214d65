#include "league/SeasonDriver.h"

#include "league/Captions.h"
#include "league/Dialogs.h"
#include "league/League.h"
#include "league/WindowControls.h"

#include <tuple>

namespace kalvurem {

SeasonDriver::SeasonDriver(League& league, WindowControls& controls, Dialogs& dialogs)
    : league_(league), controls_(controls), dialogs_(dialogs)
{
}

void SeasonDriver::commandClicked()
{
    const SeasonState& season = league_.season();
    if (controls_.commandCaption() == startCaption) {
        controls_.setCommandCaption(nextCaption);
        controls_.setSetupControlsVisible(false);
        league_.DataOpen();
    }
    // A refused match day has told the player why and left the season as it was; the
    // click goes on either way, so a file that failed to open is followed by the match
    // day's own report that it is not open.
    if (season.Spieltag < season.Spieltage) {
        std::ignore = league_.SpieltagRechnung();
    }
    if (season.Spieltag == season.Spieltage) {
        league_.closeFixtureFile();
        controls_.setCommandVisible(false);
    }
}

void SeasonDriver::resetGame()
{
    if (dialogs_.askYesNo(QStringLiteral("Reset game?"), gameTitle)) {
        league_.VariablesReset();
    }
}

bool SeasonDriver::confirmExit()
{
    return dialogs_.askYesNo(QStringLiteral("Do you really want to leave the game?"),
                             QStringLiteral("Achtung"));
}

} // namespace kalvurem
