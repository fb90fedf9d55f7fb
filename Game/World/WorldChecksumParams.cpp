#include "Game/World/WorldChecksumParams.h"

void WorldChecksumParams::Read(Archive& archive)
{
    archive.ReadBool("includeSystems", includeSystems);
    archive.ReadBool("includeEntityContents", includeEntityContents);
    archive.ReadBool("includeGrids", includeGrids);
}

void WorldChecksumParams::Write(Archive& archive)
{
    archive.WriteBool("includeSystems", includeSystems);
    archive.WriteBool("includeEntityContents", includeEntityContents);
    archive.WriteBool("includeGrids", includeGrids);
}
