#pragma once

#include "league/Number.h"
#include "league/Slots.h"

#include <QString>
#include <cstdint>

namespace kalvurem {

using Int16 = std::int16_t;

// Tables with one entry per club (1 to Teams).
template <typename T> using ClubSlots = Slots<T, 12>;
// Tables that hold the clubs at 1 to Teams and the ranked copy of the standings at
// Teams + 1 to 2 x Teams: display slot Teams + k holds the club ranked k-th.
template <typename T> using DisplaySlots = Slots<T, 24>;

// Everything the game knows about the running season and its settings. It lives for the
// whole run; nothing of it is saved. Only the league's own operations write it: the main
// window's handlers change the settings through them and read the rest.
struct SeasonState
{
    // Settings and progress: set through the league's operations, read by the main window.
    QString Turniername;
    QString DataDatei;
    QString DataDatei8;
    QString DataDatei12;
    QString TeamDatei;
    QString ErgebnisDatei;
    Number Spieltag;
    Number Spieltage;
    Number Spieltage8;
    Int16 Spieltage12 = 0;
    Number PS;
    Number PU;
    Int16 Teams = 0;

    // Clubs and their records.
    ClubSlots<Number> MultiB;
    ClubSlots<Number> OB;
    ClubSlots<float> DB;
    DisplaySlots<QString> TeamName;
    ClubSlots<Number> Minuspunkte;
    ClubSlots<Number> Gegentore;
    ClubSlots<Number> Tore;
    ClubSlots<Int16> Platz;
    DisplaySlots<Number> Siege;
    DisplaySlots<Number> Unentschieden;
    DisplaySlots<Number> Niederlagen;
    DisplaySlots<Number> Tordifferenz;
    DisplaySlots<Int16> Punkte;

    // The last computed match day: each club's goals and the pairings, home clubs in
    // slots 1 to Teams/2 and the away club of each pair Teams/2 slots later.
    Slots<Number, 20> SpielTore;
    Number Gast;
    Number Heim;
    ClubSlots<Int16> Paarung;

    // Texts of the last ranking, as the table prints them.
    DisplaySlots<QString> GegentoreText;
    DisplaySlots<QString> MinuspunkteText;
    DisplaySlots<QString> ToreText;
    DisplaySlots<QString> VorplatzText;
    DisplaySlots<QString> PlatzText;

    // Half the club count: the pairings of one match day.
    int pairsPerMatchDay() const { return Teams / 2; }
};

} // namespace kalvurem
