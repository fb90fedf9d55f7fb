#include "Game/Core/Game.h"

#include "Core/Utility/CoreApp.h"
#include "Core/Utility/Output.h"

#include <cinttypes>

FilePath Game::MakeUniqueFilePath(const char* folderName, int64_t id, const char* extension)
{
    FilePath path;
    if (!ASSERT(g_fileSystem != NULL) || !ASSERT(g_coreApp != NULL))
        return path;
    const FixedString<32> idText("%" PRId64, id);
    // Fixed for the life of the process: every file of one run carries the same stamp.
    const char* stamp = g_coreApp->GetTimeStamp();
    const char* ending = extension != nullptr ? extension : "";
    FilePath folder;
    g_fileSystem->GetUserFilePath(folder, folderName);
    FilePath name("%s_%s%s", idText.GetBuffer(), stamp, ending);
    g_fileSystem->CombinePath(path, folder, name);
    for (int32_t n = 1; g_fileSystem->FileExists(path); ++n)
    {
        name.Format("%s_%s_%d%s", idText.GetBuffer(), stamp, n, ending);
        g_fileSystem->CombinePath(path, folder, name);
    }
    return path;
}
