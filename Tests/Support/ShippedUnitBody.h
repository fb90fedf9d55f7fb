// The body of the first unit of the shipped definitions (its kind and record), for tests that
// write definition files of their own units.
#pragma once

#include "Support/TestPaths.h"

#include <fstream>
#include <iterator>
#include <string>

inline std::string ShippedUnitBody()
{
    std::ifstream stream(std::string(TestPaths::DataDir()) + "/Entity/Units.entity", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    const size_t begin = text.find("entityType");
    return text.substr(begin, text.find("entityName", begin) - begin);
}
