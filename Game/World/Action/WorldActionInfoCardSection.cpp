#include "Game/World/Action/WorldActionInfoCardSection.h"

void WorldActionInfoCardSection::Read(Archive& archive)
{
    archive.ReadField("description", description);
    archive.ReadInt("sectionVisibleMinimumLevel", sectionVisibleMinimumLevel);
    ReadDynamicVector(archive, "infoCardValueCount", "infoCardValue", infoCardValues);
}

void WorldActionInfoCardSection::Write(Archive& archive)
{
    archive.WriteField("description", description);
    archive.WriteInt("sectionVisibleMinimumLevel", sectionVisibleMinimumLevel);
    WriteDynamicVector(archive, "infoCardValueCount", "infoCardValue", infoCardValues);
}
