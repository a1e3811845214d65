#pragma once

#include <cctype>
#include <string>

namespace kalvurem::testing {

// A case's own description as a test name that GoogleTest and CTest accept: each word
// capitalised, everything but letters and digits dropped ("all three equal: lower club
// number first" gives "AllThreeEqualLowerClubNumberFirst"), so `ctest -R` can pick it.
inline std::string testNameFrom(const std::string& description)
{
    std::string name;
    bool wordStart = true;
    for (const char c : description) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) == 0) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(u)) : c;
        wordStart = false;
    }
    return name;
}

// The name generator for INSTANTIATE_TEST_SUITE_P of a case type with a PrintTo-able
// description: pass the member that describes the case.
template <typename Case, typename Member> auto namedBy(Member Case::*description)
{
    return [description](const auto& info) { return testNameFrom(info.param.*description); };
}

} // namespace kalvurem::testing
