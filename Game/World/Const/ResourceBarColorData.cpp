#include "Game/World/Const/ResourceBarColorData.h"

void ResourceBarColorData::Read(Archive& archive)
{
    archive.ReadColor("remainingColor", remainingColor);
    archive.ReadColor("laggedColor", laggedColor);
}

void ResourceBarColorData::Write(Archive& archive)
{
    archive.WriteColor("remainingColor", remainingColor);
    archive.WriteColor("laggedColor", laggedColor);
}
