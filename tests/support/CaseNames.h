#pragma once
// Names of parameterised test cases from the case tables' own names: GoogleTest
// takes letters, digits and underscores only, so blanks become underscores.

#include <cctype>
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

// A case whose parameter is a file name, named by it without its extension:
// "facade_R2000.dxf" gives "facade_R2000".
struct FileCaseName {
    template <class Info> std::string operator()(const Info &info) const
    {
        std::string n = info.param;
        n = n.substr(0, n.rfind('.'));
        for (char &ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    }
};

} // namespace testsupport
