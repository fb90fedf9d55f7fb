#include "Core/Render/Brush/BrushSet.h"

void BrushSet::Read(Archive& archive)
{
    ReadEnum(archive, "texturePool", texturePool);
    ReadDynamicArray(archive, "brushCount", "brush", brushes);
}

void BrushSet::Write(Archive& archive)
{
    WriteEnum(archive, "texturePool", texturePool);
    WriteDynamicArray(archive, "brushCount", "brush", brushes);
}

void BrushSet::AcquireTextures()
{
    const bool hasPath = address.provider == DataProvider::FileSystem || address.provider == DataProvider::Packages;
    const char* referrer = hasPath ? address.GetPath() : "???";
    for (int32_t i = 0; i < brushes.Count(); ++i)
        brushes[i].SetTexturePoolType(texturePool, referrer);
}

void BrushSet::ReleaseTextures()
{
    for (int32_t i = 0; i < brushes.Count(); ++i)
        brushes[i].ReleaseTextures();
}
