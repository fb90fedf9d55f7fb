#include "Core/File/FileSystem.h"

#include "Core/Time/SystemTime.h"

FileSystem* g_fileSystem = nullptr;

const char* FileSystem::GetAppDirectory(FilePath& out)
{
    FilePath appFileName;
    GetAppFullFileName(appFileName);
    return GetDirectory(out, appFileName);
}

FixedString<256> MakeTimeStamp(const SystemTime& time)
{
    return FixedString<256>("%s%d_%d_%d_%d", SystemTime::MonthToString(time.month), time.day, time.hour, time.minute,
                            time.second);
}
