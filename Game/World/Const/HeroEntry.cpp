#include "Game/World/Const/HeroEntry.h"

void HeroEntry::Read(Archive& archive)
{
    archive.ReadField("id", id);
    archive.ReadBool("isPreRelease", isPreRelease);
}

void HeroEntry::Write(Archive& archive)
{
    archive.WriteField("id", id);
    archive.WriteBool("isPreRelease", isPreRelease);
}
