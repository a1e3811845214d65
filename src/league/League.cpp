#include "league/League.h"

#include "league/BuiltInClubs.h"
#include "league/FixtureFile.h"
#include "league/PrintTarget.h"
#include "league/WindowControls.h"
#include "platform/CommonDialog.h"

namespace kalvurem {

League::League(PageSurface& page, WindowControls& controls, Dialogs& dialogs,
               CommonDialog& commonDialog, RandomSource& random)
    : page_(page), pagePrinter_(page), controls_(controls), dialogs_(dialogs),
      CommonDialog1(commonDialog), random_(random)
{
}

League::~League() = default;

void League::startUp()
{
    if (s_.Turniername.isEmpty()) {
        s_.Turniername = QStringLiteral("KalVurem");
    }
    // The box's change handler copies the text straight back, which leaves it unchanged.
    controls_.setNameBoxText(s_.Turniername);

    s_.DataDatei8 = QStringLiteral("DATA08.KVD");
    s_.DataDatei12 = QStringLiteral("DATA12.KVD");
    s_.Spieltage8 = 14;
    s_.Spieltage12 = 22;
    if (s_.DataDatei.isEmpty()) {
        s_.DataDatei = s_.DataDatei12;
    }
    if (s_.TeamDatei.isEmpty()) {
        s_.TeamDatei = QStringLiteral("TEAM12.KVT");
    }
    if (s_.Spieltag < 0) {
        s_.Spieltag = 0;
    }
    if (s_.Spieltage == 0) {
        s_.Spieltage = s_.Spieltage12;
    }
    if (s_.Teams == 0) {
        s_.Teams = 12;
    }
    if (s_.PS == 0) {
        s_.PS = 2;
    }
    if (s_.PU == 0) {
        s_.PU = 1;
    }

    VariablesReset();

    const auto& names = builtInClubNames();
    for (int club = 1; club <= 12; ++club) {
        s_.TeamName[club] = names[static_cast<std::size_t>(club - 1)];
        s_.MultiB[club] = 1;
        s_.OB[club] = 1;
        s_.DB[club] = 1;
    }
}

void League::VariablesReset()
{
    controls_.setCommandCaption(QStringLiteral("Start"));
    controls_.setCommandVisible(true);
    controls_.setSetupControlsVisible(true);

    s_.Spieltag = 0;
    // The bounds are those of the tables, not of the club count: a season of 8 clubs that
    // follows one of 12 must not inherit counts from the larger table.
    for (int i = 1; i <= 24; ++i) {
        s_.Siege[i] = 0;
        s_.Niederlagen[i] = 0;
        s_.Unentschieden[i] = 0;
        s_.Tordifferenz[i] = 0;
        s_.Punkte[i] = 0;
    }
    for (int i = 1; i <= 12; ++i) {
        s_.Minuspunkte[i] = 0;
        s_.Gegentore[i] = 0;
        s_.Tore[i] = 0;
        s_.Platz[i] = 0;
    }
}

void League::OptionsChange()
{
    controls_.setNameBoxText(s_.Turniername);
}

void League::clearPage()
{
    page_.clear();
    pagePrinter_.home();
}

} // namespace kalvurem
