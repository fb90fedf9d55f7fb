#include "Core/Render/Texture/TextureAnimationDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

namespace
{
template <typename Fields>
void VisitTextureAnimationDef(Fields fields, TextureAnimationDef& def)
{
    fields.Int("frameCount", def.frameCount);
    fields.String("textureName", def.textureName.GetBuffer(), def.textureName.Capacity());
    fields.Int("columnCount", def.columnCount);
    fields.Point("startTopLeft", def.startTopLeft);
    fields.Size("size", def.size);
    fields.Size("stride", def.stride);
}
}

void TextureAnimationDef::Read(Archive& archive)
{
    VisitTextureAnimationDef(FieldReader{archive}, *this);
}

void TextureAnimationDef::Write(Archive& archive)
{
    VisitTextureAnimationDef(FieldWriter{archive}, *this);
}

bool TextureAnimationDef::CheckFrames(const char* fileName) const
{
    if (frameCount < 0 || frameCount > kMaxFrameCount)
    {
        REPORT_ERROR("TextureAnimation frameCount out of range { File:%s FrameCount:%d Max:%d }", fileName, frameCount,
                     kMaxFrameCount);
        return false;
    }
    if (frameCount > 0 && columnCount < 1)
    {
        REPORT_ERROR("TextureAnimation without columns { File:%s ColumnCount:%d }", fileName, columnCount);
        return false;
    }
    return true;
}
