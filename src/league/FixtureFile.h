#pragma once

namespace kalvurem {

class FixtureFile
{
};

} // namespace kalvurem
