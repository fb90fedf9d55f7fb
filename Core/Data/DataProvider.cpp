#include "Core/Data/DataProvider.h"

#include "Core/Utility/Output.h"

#include <cstddef>
#include <cstring>

namespace
{
const char* const kDataProviderNames[] = {"FileSystem", "Packages"};
static_assert(sizeof(kDataProviderNames) / sizeof(kDataProviderNames[0]) == static_cast<int>(DataProvider::Count));
}

const char* ToString(DataProvider provider)
{
    const int32_t value = static_cast<int32_t>(provider);
    if (value >= 0 && value < static_cast<int32_t>(DataProvider::Count))
        return kDataProviderNames[value];
    ASSERT(false);
    return "";
}

DataProvider DataProviderFromString(const char* text)
{
    if (!ASSERT(text != NULL))
        return DataProvider::Invalid;
    for (int32_t i = 0; i < static_cast<int32_t>(DataProvider::Count); ++i)
    {
        if (std::strcmp(kDataProviderNames[i], text) == 0)
            return static_cast<DataProvider>(i);
    }
    return DataProvider::Invalid;
}
