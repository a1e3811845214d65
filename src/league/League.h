#pragma once

#include "league/Printer.h"
#include "league/SeasonState.h"
#include "platform/Outcome.h"

#include <QString>
#include <memory>

namespace kalvurem {

class CommonDialog;
class Dialogs;
class FixtureFile;
class LeagueTestAccess;
class PageSurface;
class RandomSource;
class WindowControls;

// The league engine: the season state and the operations the main window calls on it.
// It prints on the window's page and works on the window's controls only through the
// interfaces it is given, so it runs the same in the game and in the tests.
class League
{
public:
    League(PageSurface& page, WindowControls& controls, Dialogs& dialogs,
           CommonDialog& commonDialog, RandomSource& random);
    ~League();
    League(const League&) = delete;
    League& operator=(const League&) = delete;

    // The settings and records, for reading: every change goes through an operation.
    const SeasonState& season() const { return s_; }

    // The settings the set-up controls stand for. The club count sets the fixture file and
    // the season length with it; any count but 8 or 12 leaves all three as they are.
    void chooseClubCount(int clubs);
    void setPointsForWin(double points);
    void setPointsForDraw(double points);
    void setTournamentName(const QString& name);

    // The main window's start-up sequence: defaults, reset and the built-in clubs.
    void startUp();

    // "Start": opens the season's fixture file in the start-up folder, closing one still
    // open, so the season reads it from its beginning. A file that cannot be opened is
    // reported and leaves none open.
    void DataOpen();
    // Back to the set-up state: match day 0, every record cleared, the set-up controls and
    // the "Start" button shown. The clubs and the settings stay as they are.
    void VariablesReset();
    // "Open Team-File": asks for a team file and reads its first Teams clubs, then starts
    // the season again. A file that cannot be read in full is refused with a message and
    // changes nothing; a cancelled dialog changes nothing either.
    void DataLoad();
    // Prints the set-up page: the settings and the clubs in force.
    void OptionsSee();
    // Writes the team list and the standings to the result file in the start-up folder,
    // whole or not at all, and reports where. An empty name stands for the tournament name
    // followed by ".kve". A refusal has been shown to the user; it has written nothing and
    // left every file and the season as they were.
    Outcome DataSave(QString name);
    // The save commands: the name becomes the result file's name (empty for the default)
    // and DataSave writes under a copy of it, so the default fills in only the copy.
    Outcome saveResultAs(const QString& name);
    // Writes the tournament name into the name box, as the start-up does, which runs the
    // box's change handler. One of the window's operations, though no command of the game
    // calls it.
    void OptionsChange();
    // Plays the next match day and prints it; a refusal has been shown to the user and
    // leaves the season as it was.
    Outcome SpieltagRechnung();
    // Prints the standings table below what the page holds, after an empty line.
    void SpieltagTabelle();
    // The lightning picture: prints the last match day and its table again, from what the
    // season kept of it.
    void SpieltagErgebnisse();

    // The fixture file of the season; the season driver closes it after the last day.
    bool isFixtureFileOpen() const;
    void closeFixtureFile();

private:
    // Tests arrange records in the middle of a season that no operation sets directly.
    friend class LeagueTestAccess;

    void clearPage();
    // Shows the message and hands it back as the refusal of the operation.
    Outcome refuse(const QString& message);
    // Where DataOpen looks for the season's fixture file.
    QString fixturePath() const;

    SeasonState s_;
    PageSurface& page_;
    Printer pagePrinter_;
    WindowControls& controls_;
    Dialogs& dialogs_;
    // The main window's common dialog, kept with its settings from one use to the next.
    CommonDialog& CommonDialog1;
    RandomSource& random_;
    // The open fixture file, from "Start" to the end of the season; null while closed.
    std::unique_ptr<FixtureFile> FileNo;
};

} // namespace kalvurem
