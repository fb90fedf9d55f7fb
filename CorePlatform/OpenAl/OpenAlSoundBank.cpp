/*
 * Asks the data system for the address of a named sound file and passes its path on only when the
 * provider deals in plain files.
 */
#include "CorePlatform/OpenAl/OpenAlSoundBank.h"

#include "Core/Data/DataSystem.h"
#include "Core/Utility/Output.h"

bool GetSoundBankPath(const char* fileName, const char* referencedFrom, FilePath& path)
{
    // Cleared first, so a false result leaves an empty path rather than one from an earlier call.
    path.Clear();
    if (!ASSERT(g_dataSystem != nullptr))
        return false;
    // Both providers find plain files: a version's package is a folder of them.
    const DataProvider provider = g_dataSystem->GetActiveProvider();
    if (provider != DataProvider::FileSystem && provider != DataProvider::Packages)
    {
        ASSERT(false);
        return false;
    }
    const DataAddress address = g_dataSystem->GetAddress("Sound", ".fsb", fileName, referencedFrom, true);
    if (!address.IsValid() ||
        (address.provider != DataProvider::FileSystem && address.provider != DataProvider::Packages))
        return false;
    path = address.path;
    return true;
}
