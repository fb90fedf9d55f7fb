/*
 * Loads a flip-book's definition and texture, and turns the definition into frame rectangles when
 * a frame or the count is first asked for. Load comes before that first question, because the
 * frames are built once and then kept. ReleaseTexture has to run before destruction; the reference
 * count itself deletes nothing.
 */
#include "Core/Render/Texture/TextureAnimation.h"

#include "Core/Archive/Archive.h"
#include "Core/Data/DataSystem.h"
#include "Core/Render/Texture/AtlasGrid.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Utility/Output.h"

namespace
{
constexpr int32_t kTextureAnimationVersion = 0;
}

TextureAnimation::TextureAnimation(const char* name_, const DataAddress& address_)
    : name(name_ != nullptr ? name_ : "")
    , address(address_)
{
}

TextureAnimation::~TextureAnimation()
{
    ASSERT(texture == NULL);
    ASSERT(RefCount() == 0);
}

void TextureAnimation::Load()
{
    if (!address.IsValid() || !ASSERT(g_dataSystem != NULL))
        return;
    Stream* stream = g_dataSystem->OpenStreamToReadInternal(address);
    Archive* archive =
        stream != nullptr ? g_dataSystem->OpenArchiveToRead(stream, false, kTextureAnimationVersion, true) : nullptr;
    // Leaves areFramesUsable false and the texture null, so the animation answers one
    // whole-texture frame.
    if (archive == nullptr)
        return;
    def.Read(*archive);
    // A value the reader refused, or one cut off, leaves its field at the default.
    const bool isReadWhole = !archive->HasRefusedData();
    g_dataSystem->CloseArchive(archive);
    // Only a file read whole lays out frames: a damaged one may have left any field unread.
    if (!isReadWhole)
        REPORT_ERROR("TextureAnimation file could not be read { File:%s }", address.GetPath());
    // A damaged file skips CheckFrames, so its fault is reported once.
    areFramesUsable = isReadWhole && def.CheckFrames(address.GetPath());

    ASSERT(texture == NULL);
    // Needs only a file read whole: if CheckFrames refused the layout, the texture is still there
    // to be shown whole.
    if (g_textureSystem != nullptr && isReadWhole)
        texture = g_textureSystem->FindOrLoadTexture(def.textureName, address.GetPath(), texturePoolType,
                                                     textureQualityGroup, useMipMaps, false);
}

void TextureAnimation::BuildFrames()
{
    // Set before the early exits, so a fallback frame is final and not retried at each call.
    areFramesBuilt = true;
    frames.Clear();
    if (texture == nullptr || !areFramesUsable)
    {
        frames.PushBack(UvRect());
        return;
    }
    Size textureSize;
    // Passing true makes the resource first; without one the size would be 0 x 0.
    texture->GetResourceSize(true, textureSize.width, textureSize.height);
    if (!ASSERT_AS(textureSize.width > 0 && textureSize.height > 0, "textureSize != Size(0,0)"))
    {
        frames.PushBack(UvRect());
        return;
    }
    AtlasGrid grid;
    grid.startTopLeft = def.startTopLeft;
    grid.cellSize = def.size;
    grid.stride = def.stride;
    grid.columnCount = def.columnCount;
    grid.isRowFirst = true;
    // CheckFrames has bounded frameCount to 0 to 4096; 0 leaves no frames, and GetFrame then
    // reports each index.
    frames.SetMaxCount(def.frameCount, false);
    for (int32_t i = 0; i < def.frameCount; ++i)
        frames.PushBack(grid.CellUvRect(i, textureSize));
}

UvRect TextureAnimation::GetFrame(int32_t index)
{
    if (!areFramesBuilt)
        BuildFrames();
    if (!ASSERT_AS(frames.IsIndexValid(index), "index >= 0 && index < frames.Count()"))
        return UvRect();
    return frames[index];
}

int32_t TextureAnimation::GetFrameCount()
{
    if (!areFramesBuilt)
        BuildFrames();
    return frames.Count();
}

void TextureAnimation::ReleaseTexture()
{
    if (texture != nullptr && ASSERT(g_textureSystem != NULL))
        g_textureSystem->ReleaseTexture(texture);
    // Cleared even without a texture system, so a second call does nothing.
    texture = nullptr;
}

void TextureAnimation::Release()
{
    if (!ASSERT_AS(refCount > 0, "refCount >= 0"))
        return;
    --refCount;
}
