#include "League.h"

namespace kalvurem {

void League::OptionsSee()
{
    clearPage();
}

} // namespace kalvurem
