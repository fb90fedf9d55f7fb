#include "Core/Archive/ArchiveFormat.h"

#include "Core/Utility/Output.h"

#include <cstring>

namespace
{
const char* const kArchiveFormatNames[] = {"Text", "Binary"};
static_assert(sizeof(kArchiveFormatNames) / sizeof(kArchiveFormatNames[0]) == static_cast<int>(ArchiveFormat::Count));
}

const char* ToString(ArchiveFormat format)
{
    const int32_t value = static_cast<int32_t>(format);
    if (value >= 0 && value < static_cast<int32_t>(ArchiveFormat::Count))
        return kArchiveFormatNames[value];
    ASSERT(false);
    return "";
}

ArchiveFormat ArchiveFormatFromString(const char* text)
{
    if (!ASSERT(text != NULL))
        return ArchiveFormat::Invalid;
    for (int32_t i = 0; i < static_cast<int32_t>(ArchiveFormat::Count); ++i)
    {
        if (std::strcmp(kArchiveFormatNames[i], text) == 0)
            return static_cast<ArchiveFormat>(i);
    }
    return ArchiveFormat::Invalid;
}
