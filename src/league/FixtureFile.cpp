#include "FixtureFile.h"
#include "League.h"

namespace kalvurem {

void League::DataOpen() {}
bool League::isFixtureFileOpen() const
{
    return FileNo != nullptr;
}
void League::closeFixtureFile()
{
    FileNo.reset();
}

} // namespace kalvurem
