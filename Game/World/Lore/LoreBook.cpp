#include "Game/World/Lore/LoreBook.h"

#include "Core/Type/ArchiveElement.h"

void LoreBook::Read(Archive& archive)
{
    ArchiveElement<Name>::Read(archive, "name", name);
    ReadDynamicVector(archive, "pageCount", "page", page);
}

void LoreBook::Write(Archive& archive)
{
    ArchiveElement<Name>::Write(archive, "name", name);
    WriteDynamicVector(archive, "pageCount", "page", page);
}
