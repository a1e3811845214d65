/*
 * Flattens season records into a list of strings in a fixed order, so snapshots taken before and
 * after an operation match entry by entry when none of the recorded values changed.
 */
#pragma once

#include "league/SeasonState.h"

#include <QString>
#include <QStringList>

namespace kalvurem::testing {

// Everything a match day may change, as text, so a failed day can be shown to change none.
inline QStringList seasonSnapshot(const SeasonState& s)
{
    QStringList values;
    // The suffix keeps an unset value apart from a set one that reads the same: index 3 with value
    // 0 gives "SpielTore(3)=0" when set and "SpielTore(3)=0 unset" when not.
    const auto add = [&](const char* name, int i, double value, bool set = true) {
        values.append(QStringLiteral("%1(%2)=%3%4")
                          .arg(QLatin1String(name))
                          .arg(i)
                          .arg(value)
                          .arg(set ? QString() : QStringLiteral(" unset")));
    };
    add("Spieltag", 0, s.Spieltag, s.Spieltag.isSet());
    add("Heim", 0, s.Heim, s.Heim.isSet());
    add("Gast", 0, s.Gast, s.Gast.isSet());
    // Bounds are inclusive and start at 0, so a stray write to slot 0 shows up too.
    for (int i = 0; i <= 24; ++i) {
        add("Punkte", i, s.Punkte[i]);
        add("Siege", i, s.Siege[i]);
        add("Unentschieden", i, s.Unentschieden[i]);
        add("Niederlagen", i, s.Niederlagen[i]);
        add("Tordifferenz", i, s.Tordifferenz[i]);
        values.append(s.TeamName[i] + s.PlatzText[i] + s.VorplatzText[i] + s.ToreText[i] +
                      s.GegentoreText[i] + s.MinuspunkteText[i]);
    }
    for (int i = 0; i <= 12; ++i) {
        add("Tore", i, s.Tore[i]);
        add("Gegentore", i, s.Gegentore[i]);
        add("Minuspunkte", i, s.Minuspunkte[i]);
        add("Paarung", i, s.Paarung[i]);
        add("Platz", i, s.Platz[i]);
    }
    // Set flags matter here, since a score of 0 is a real result.
    for (int i = 0; i <= 20; ++i) {
        add("SpielTore", i, s.SpielTore[i], s.SpielTore[i].isSet());
    }
    return values;
}

} // namespace kalvurem::testing
