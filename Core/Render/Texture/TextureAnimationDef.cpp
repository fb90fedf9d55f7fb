/*
 * Lists the definition's fields once, in Visit, for whatever archive io it is given, and
 * separately checks that the frames can be laid out. The check is not part of Visit: the caller
 * runs it before using frameCount.
 */
#include "Core/Render/Texture/TextureAnimationDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(TextureAnimationDef)

template <typename Io>
void TextureAnimationDef::Visit(Io& io)
{
    io.Int("frameCount", frameCount);
    io.String("textureName", textureName.GetBuffer(), textureName.Capacity());
    io.Int("columnCount", columnCount);
    io.Point("startTopLeft", startTopLeft);
    io.Size("size", size);
    io.Size("stride", stride);
}

bool TextureAnimationDef::CheckFrames(const char* fileName) const
{
    if (frameCount < 0 || frameCount > kMaxFrameCount)
    {
        REPORT_ERROR("TextureAnimation frameCount out of range { File:%s FrameCount:%d Max:%d }", fileName, frameCount,
                     kMaxFrameCount);
        return false;
    }
    // Zero frames pass with columnCount 0, while one frame with columnCount 0 is refused.
    if (frameCount > 0 && columnCount < 1)
    {
        REPORT_ERROR("TextureAnimation without columns { File:%s ColumnCount:%d }", fileName, columnCount);
        return false;
    }
    return true;
}
