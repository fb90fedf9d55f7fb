/*
 * Keeps one state's texture name and pixel rectangle under the same two labels in both directions,
 * so Read takes back what Write stored; sameAsNormal is neither written, read nor compared.
 */
#include "Core/Render/Brush/BrushStateDef.h"

#include "Core/Render/Texture/TextureId.h"
#include "Core/String/StringLib.h"

void BrushStateDef::Read(Archive& archive)
{
    archive.ReadStringOrEmpty("textureName", textureName.GetBuffer(), kTextureNameCapacity);
    archive.ReadRect("pixelBox", pixelBox);
}

void BrushStateDef::Write(Archive& archive)
{
    archive.WriteString("textureName", textureName.GetBuffer(), kTextureNameCapacity);
    if (archive.IsMeta())
        WriteTextureIdMetaLine(archive, textureName);
    archive.WriteRect("pixelBox", pixelBox);
}

bool BrushStateDef::IsSameImage(const BrushStateDef& other) const
{
    return pixelBox == other.pixelBox && AreStringsEqual(textureName, other.textureName);
}
