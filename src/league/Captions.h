#pragma once

#include <QLatin1String>

namespace kalvurem {

// The Start/Next button's two captions: the one on show tells whether a season runs.
inline constexpr QLatin1String startCaption("Start");
inline constexpr QLatin1String nextCaption("Next");

// The game's name as its windows, its questions and its info screen show it.
inline constexpr QLatin1String gameTitle("Kal Vurem");

} // namespace kalvurem
