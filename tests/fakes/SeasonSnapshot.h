#pragma once

#include "league/SeasonState.h"

#include <QString>
#include <QStringList>

#include <bit>
#include <cstdint>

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

// Two seasons alike in every member, compared value for value: the check a fuzz target runs
// on every refused day, where the text of a snapshot would cost more than the day itself.
// Numbers match when both are unset or both hold the same bits, so a NaN matches itself
// and 0 does not match -0.
namespace seasoncompare {

inline bool same(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
inline bool same(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
inline bool same(const Number& a, const Number& b)
{
    return a.isSet() == b.isSet() && same(a.value(), b.value());
}
inline bool same(Int16 a, Int16 b)
{
    return a == b;
}
inline bool same(const QString& a, const QString& b)
{
    return a == b;
}
template <typename T, int Last> bool same(const Slots<T, Last>& a, const Slots<T, Last>& b)
{
    for (int i = 0; i <= Last; ++i) {
        if (!same(a[i], b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace seasoncompare

inline bool sameSeason(const SeasonState& a, const SeasonState& b)
{
    using seasoncompare::same;
    return same(a.Turniername, b.Turniername) && same(a.DataDatei, b.DataDatei) &&
           same(a.DataDatei8, b.DataDatei8) && same(a.DataDatei12, b.DataDatei12) &&
           same(a.TeamDatei, b.TeamDatei) && same(a.ErgebnisDatei, b.ErgebnisDatei) &&
           same(a.Spieltag, b.Spieltag) && same(a.Spieltage, b.Spieltage) &&
           same(a.Spieltage8, b.Spieltage8) && same(a.Spieltage12, b.Spieltage12) &&
           same(a.PS, b.PS) && same(a.PU, b.PU) && same(a.Teams, b.Teams) &&
           same(a.MultiB, b.MultiB) && same(a.OB, b.OB) && same(a.DB, b.DB) &&
           same(a.TeamName, b.TeamName) && same(a.Minuspunkte, b.Minuspunkte) &&
           same(a.Gegentore, b.Gegentore) && same(a.Tore, b.Tore) && same(a.Platz, b.Platz) &&
           same(a.Siege, b.Siege) && same(a.Unentschieden, b.Unentschieden) &&
           same(a.Niederlagen, b.Niederlagen) && same(a.Tordifferenz, b.Tordifferenz) &&
           same(a.Punkte, b.Punkte) && same(a.SpielTore, b.SpielTore) && same(a.Gast, b.Gast) &&
           same(a.Heim, b.Heim) && same(a.Paarung, b.Paarung) &&
           same(a.GegentoreText, b.GegentoreText) && same(a.MinuspunkteText, b.MinuspunkteText) &&
           same(a.ToreText, b.ToreText) && same(a.VorplatzText, b.VorplatzText) &&
           same(a.PlatzText, b.PlatzText);
}

} // namespace kalvurem::testing
