#pragma once

#include "league/PrintTarget.h"

namespace kalvurem {

// The main window's drawing surface as the league prints on it.
class PageSurface : public PrintTarget
{
public:
    // Erases everything printed, leaving the bare background, and goes back to the top line.
    virtual void clear() = 0;
};

} // namespace kalvurem
