#include "Game/World/Lore/LoreBookLibrary.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

void LoreBookLibrary::Read(Archive& archive)
{
    ReadDynamicVector(archive, "loreBookCount", "loreBook", loreBook);
}

void LoreBookLibrary::Write(Archive& archive)
{
    WriteDynamicVector(archive, "loreBookCount", "loreBook", loreBook);
}

void LoreBookLibrary::Reset()
{
    loreBook.Clear();
}

int32_t LoreBookLibrary::FindLoreBookIndex(const char* name) const
{
    for (int32_t i = 0; i < loreBook.Count(); ++i)
    {
        if (AreStringsEqual(loreBook[i].name, name))
            return i;
    }
    REPORT_ERROR("LoreBook not found : %s", name);
    return -1;
}
