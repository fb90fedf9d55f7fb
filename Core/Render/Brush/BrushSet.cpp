/*
 * Archives a list of brushes with their texture pool, then acquires and releases textures for the
 * whole set; the pool must be read before AcquireTextures passes it to each brush.
 */
#include "Core/Render/Brush/BrushSet.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(BrushSet)

template <typename Io>
void BrushSet::Visit(Io& io)
{
    io.Enum("texturePool", texturePool);
    io.DynamicArray("brushCount", "brush", brushes);
}

void BrushSet::AcquireTextures()
{
    const bool hasPath = address.provider == DataProvider::FileSystem || address.provider == DataProvider::Packages;
    // The path is asked for only under the two providers tested above.
    const char* referrer = hasPath ? address.GetPath() : "???";
    for (int32_t i = 0; i < brushes.Count(); ++i)
        brushes[i].SetTexturePoolType(texturePool, referrer);
}

void BrushSet::ReleaseTextures()
{
    for (int32_t i = 0; i < brushes.Count(); ++i)
        brushes[i].ReleaseTextures();
}
