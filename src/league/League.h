#pragma once

#include "league/Printer.h"
#include "league/SeasonState.h"

#include <QString>
#include <memory>

namespace kalvurem {

class CommonDialog;
class Dialogs;
class FixtureFile;
class PageSurface;
class RandomSource;
class WindowControls;

// How a match day ended: computed and printed, or refused with the reason shown to the
// user, in which case the season is exactly as it was before.
struct MatchDayOutcome
{
    bool computed = false;
    QString error;
};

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

    // The settings and records; the main window reads and writes the public settings.
    SeasonState& season() { return s_; }
    const SeasonState& season() const { return s_; }

    // The main window's start-up sequence: defaults, reset and the built-in clubs.
    void startUp();

    void DataOpen();
    void VariablesReset();
    void OptionsSee();
    void OptionsChange();
    MatchDayOutcome SpieltagRechnung();
    void SpieltagTabelle();
    void SpieltagErgebnisse();

    // The fixture file of the season; the season driver closes it after the last day.
    bool isFixtureFileOpen() const;
    void closeFixtureFile();

private:
    void clearPage();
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
