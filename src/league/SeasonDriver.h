#pragma once

namespace kalvurem {

class Dialogs;
class League;
class WindowControls;

// Carries a season through set-up, running and finished: the Start/Next button plays one
// match day per click, and the two game commands ask before they act. The button's
// caption is what tells whether a season runs.
class SeasonDriver
{
public:
    SeasonDriver(League& league, WindowControls& controls, Dialogs& dialogs);

    // The click on the Start/Next button.
    void commandClicked();
    // "Reset game": asks, and on Yes puts the season back to its set-up state.
    void resetGame();
    // "Exit": asks; true when the player chose to leave the game.
    bool confirmExit();

private:
    League& league_;
    WindowControls& controls_;
    Dialogs& dialogs_;
};

} // namespace kalvurem
