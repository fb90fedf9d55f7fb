#include "Core/Utility/ExeVersion.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

DEFINE_READ_WRITE_THROUGH_VISIT(ExeVersion)

template <typename Io>
void ExeVersion::Visit(Io& io)
{
    io.Int("majorVersion", majorVersion);
    io.Int("minorVersion", minorVersion);
    io.Int("releaseVersion", releaseVersion);
    io.Int("buildVersion", buildVersion);
}

FixedString<256> ExeVersion::ToString() const
{
    return FixedString<256>("%d.%d.%d.%d", majorVersion, minorVersion, releaseVersion, buildVersion);
}

bool ExeVersion::FromString(const char* text)
{
    FixedString<256> buffer(text);
    char* parts[4] = {};
    int32_t partCount = 0;
    char* part = buffer.GetBuffer();
    while (true)
    {
        if (partCount == 4)
            return false;
        parts[partCount++] = part;
        char* dot = std::strchr(part, '.');
        if (dot == nullptr)
            break;
        *dot = '\0';
        part = dot + 1;
    }
    if (partCount != 4)
        return false;

    int32_t* fields[4] = {&majorVersion, &minorVersion, &releaseVersion, &buildVersion};
    for (int32_t i = 0; i < 4; ++i)
    {
        const int32_t value = std::atoi(parts[i]);
        if (value == 0 && !IsStringZero(parts[i]))
            return false;
        *fields[i] = value;
    }
    return true;
}

namespace
{
char* FindLastSeparator(char* text)
{
    char* slash = std::strrchr(text, '/');
    char* backslash = std::strrchr(text, '\\');
    return slash > backslash ? slash : backslash;
}
}

ExeVersion ParseVersionFromDirectory(const char* directory)
{
    FixedString<261> path(directory);
    OUTPUT_PRINT("Parsing Version from working directory : '%s'", path.GetBuffer());
    char* platformLeaf = FindLastSeparator(path.GetBuffer());
    if (platformLeaf != nullptr)
    {
        OUTPUT_PRINT("Found platform leaf : '%s'", platformLeaf);
        *platformLeaf = '\0';
    }
    char* versionLeaf = FindLastSeparator(path.GetBuffer());
    if (versionLeaf == nullptr)
        return ExeVersion();
    OUTPUT_PRINT("Found version leaf : '%s'", versionLeaf);
    ExeVersion version;
    if (version.FromString(versionLeaf + 1))
        return version;
    REPORT_ERROR("Failed to parse version from '%s'", versionLeaf);
    return ExeVersion();
}

ExeVersion ParseVersionFromWorkingDirectory()
{
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::current_path(error);
    return ParseVersionFromDirectory(error ? "" : directory.c_str());
}
