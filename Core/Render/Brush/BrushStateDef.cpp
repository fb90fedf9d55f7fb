#include "Core/Render/Brush/BrushStateDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Texture/TextureId.h"
#include "Core/String/StringLib.h"

DEFINE_READ_WRITE_THROUGH_VISIT(BrushStateDef)

template <typename Io>
void BrushStateDef::Visit(Io& io)
{
    io.String("textureName", textureName.GetBuffer(), kTextureNameCapacity);
    // The data dump lists the textures a brush needs.
    if (!io.IsReading() && io.archive.IsMeta())
        WriteTextureIdMetaLine(io.archive, textureName);
    io.Rect("pixelBox", pixelBox);
}

bool BrushStateDef::IsSameImage(const BrushStateDef& other) const
{
    return pixelBox == other.pixelBox && AreStringsEqual(textureName, other.textureName);
}
