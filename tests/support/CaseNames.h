#pragma once
// Names of parameterised test cases from the case tables' own names: GoogleTest
// takes letters, digits and underscores only, so blanks become underscores.

#include <string>

namespace testsupport
{

struct CaseName {
    template <class Info> std::string operator()(const Info &info) const
    {
        std::string n = info.param.Name;
        for (char &ch : n)
            if (ch == ' ')
                ch = '_';
        return n;
    }
};

} // namespace testsupport
