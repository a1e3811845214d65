#include "League.h"

namespace kalvurem {

void League::SpieltagTabelle() {}
void League::SpieltagErgebnisse()
{
    clearPage();
}

} // namespace kalvurem
