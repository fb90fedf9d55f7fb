/*
 * Holds the lore books as one archived list, which can be emptied and searched by name.
 */
#include "Game/World/Lore/LoreBookLibrary.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(LoreBookLibrary)

template <typename Io>
void LoreBookLibrary::Visit(Io& io)
{
    io.DynamicList("loreBookCount", "loreBook", loreBook);
}

void LoreBookLibrary::Reset()
{
    loreBook.Clear();
}

// Returns the first book of that name; a miss is reported as an error and gives -1, which must not
// be used as an index.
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
