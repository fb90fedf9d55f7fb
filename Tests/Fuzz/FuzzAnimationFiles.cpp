/*
 * Writes the fuzzed bytes as a file under a temporary data root and loads them through the system
 * that normally reads such a file. The first input byte selects one of three checks, each of which
 * builds its own systems, inspects the result and tears them down. The checks look at terminated
 * names, bounded frame counts and finite numbers, and for water also at a round trip through text.
 * Files must be in place before a system loads them.
 */
#include "Fuzz/FuzzAnimationFiles.h"

#include "Core/Data/DataSystem.h"
#include "Core/Render/Brush/BrushAnimation.h"
#include "Core/Render/Brush/BrushAnimationSystem.h"
#include "Core/Render/Texture/TextureAnimation.h"
#include "Core/Render/Texture/TextureAnimationSystem.h"
#include "Core/Render/Water/WaterDef.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzRecordArchives.h"
#include "Support/FakeTextureSystem.h"

#include <cmath>
#include <cstring>
#include <string>

namespace
{
// Looks no further than the capacity, so an unterminated name is reported without reading past its
// buffer.
bool IsAnimationTextTerminated(const char* buffer, int32_t capacity)
{
    return std::memchr(buffer, '\0', static_cast<size_t>(capacity)) != nullptr;
}

void CheckFuzzedTextureAnimation(FuzzDataRoot& root, const uint8_t* bytes, size_t size)
{
    if (!FUZZ_CHECK(!root.Write("TextureAnimation/fuzz.textureAnimation", bytes, size).empty()))
        return;
    // Declared before the animation system, so it is destroyed after it.
    FakeTextureSystem textures;
    TextureAnimationSystem animations;
    TextureAnimation* animation = animations.FindOrLoad("fuzz", "fuzz");
    if (FUZZ_CHECK(animation != nullptr))
    {
        const TextureAnimationDef& def = animation->GetDef();
        FUZZ_CHECK(IsAnimationTextTerminated(def.textureName.GetBuffer(), def.textureName.Capacity()));
        // The frames are bounded whatever the file asks for, and lie at finite coordinates.
        const int32_t frameCount = animation->GetFrameCount();
        FUZZ_CHECK(frameCount >= 0 && frameCount <= TextureAnimationDef::kMaxFrameCount);
        for (int32_t i = 0; i < frameCount; ++i)
        {
            const UvRect frame = animation->GetFrame(i);
            // Rejects NaN as well as infinities, and stops at the first bad frame.
            if (!FUZZ_CHECK(std::isfinite(frame.leftU) && std::isfinite(frame.topV) && std::isfinite(frame.rightU) &&
                            std::isfinite(frame.bottomV)))
                break;
        }
        // The definition and frames are used only before this point, and the release comes before
        // the system's teardown.
        animation->Release();
    }
    animations.Teardown();
}

const char kFuzzBrushAnimationManifest[] = "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\nmanifestItemCount 1\r\nmanifestItem "
                                           "\"fuzz\"\r\n";

void CheckFuzzedBrushAnimation(FuzzDataRoot& root, const uint8_t* bytes, size_t size)
{
    // The size leaves out the literal's terminating zero, which is not part of the manifest's
    // text. Both files must exist before Setup, which is the only loading call made here.
    if (!FUZZ_CHECK(!root.Write("BrushAnimation/_BrushAnimationManifest.brushAnimationManifest",
                                reinterpret_cast<const uint8_t*>(kFuzzBrushAnimationManifest),
                                sizeof(kFuzzBrushAnimationManifest) - 1)
                         .empty()) ||
        !FUZZ_CHECK(!root.Write("BrushAnimation/fuzz.brushAnimation", bytes, size).empty()))
        return;
    FakeTextureSystem textures;
    BrushAnimationSystem animations;
    animations.Setup();
    // The one listed animation must be present even when its file's bytes are malformed.
    if (FUZZ_CHECK(animations.Count() == 1))
    {
        BrushAnimation& animation = *animations.Get(0);
        // The frames are bounded whatever the file asks for; a frame request gives one of them or none.
        const int32_t frameCount = animation.FrameCount();
        FUZZ_CHECK(frameCount >= 0 && frameCount <= BrushAnimation::kMaxFrameCount);
        FUZZ_CHECK(
            IsAnimationTextTerminated(animation.GetAtlas().textureName.GetBuffer(), BrushAtlas::kTextureNameCapacity));
        const float duration = animation.GetDuration();
        FUZZ_CHECK(std::isfinite(duration) && duration >= 0.0f);
        // Covers the start, a fractional time and times far beyond a usual duration, where
        // converting to a frame index could go out of range.
        for (const float time : {0.0f, 0.575f, 1e6f, 1e30f})
        {
            const Brush* brush = animation.GetFrameBrush(time, 1, true);
            // A null brush passes before any frame is asked for. Otherwise the pointer must lie
            // between the first and last frame, so with 3 frames it points to frame 0, 1 or 2.
            FUZZ_CHECK(brush == nullptr ||
                       (brush >= &animation.GetFrame(0) && brush <= &animation.GetFrame(frameCount - 1)));
        }
    }
    // Torn down before the loop below, which expects that no texture is still referenced.
    animations.Teardown();
    for (Texture* texture : textures.GetTextures())
        FUZZ_CHECK(texture->RefCount() == 0);
}

// A definition read from outside writes a text that reads back to the same text.
void CheckFuzzedWaterDefRoundTrip(const WaterDef& def)
{
    // A copy, because def is const and has to keep its light direction for the comparison below.
    WaterDef written = def;
    const std::string text = WriteRecordText(written);
    WaterDef reread;
    ReadRecord(true, reinterpret_cast<const uint8_t*>(text.data()), text.size(), reread);
    // The light direction is normalised again on reading, and may move by a rounding.
    reread.waterLightDirection = def.waterLightDirection;
    // Compares texts rather than fields, so only what the written form holds counts. The restored
    // direction means this check says nothing about how that one field reads back.
    FUZZ_CHECK(WriteRecordText(reread) == text);
}

void CheckFuzzedWaterDef(FuzzDataRoot& root, const uint8_t* bytes, size_t size)
{
    const std::string path = root.Write("water.waterDef", bytes, size);
    if (!FUZZ_CHECK(!path.empty()))
        return;
    Stream* stream = g_dataSystem->OpenFileStreamToRead(path.c_str());
    Archive* archive = stream != nullptr ? g_dataSystem->OpenArchiveToRead(stream, false, -1, true) : nullptr;
    // Bytes that cannot be opened as an archive are an accepted outcome, so no check fails.
    if (archive == nullptr)
        return;
    WaterDef def;
    def.Read(*archive);
    // Closed before the checks, so their early return cannot leave the archive open.
    g_dataSystem->CloseArchive(archive);
    if (!FUZZ_CHECK(
            IsAnimationTextTerminated(def.waterHeightMapTextureName.GetBuffer(), WaterDef::kTextureNameCapacity)) ||
        !FUZZ_CHECK(
            IsAnimationTextTerminated(def.waterNormalMapTextureName.GetBuffer(), WaterDef::kTextureNameCapacity)))
        return;
    CheckFuzzedWaterDefRoundTrip(def);
}
}

void FuzzAnimationFiles(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzInput input(data, size);
    // Taken before the rest, so it never becomes part of the file. Byte 7 gives 7 % 3 = 1, the
    // water definition.
    const uint8_t options = input.TakeByte();
    FuzzDataRoot root;
    size_t fileSize = 0;
    const uint8_t* fileBytes = input.TakeBytes(input.Remaining(), fileSize);
    switch (options % 3)
    {
    case 0:
        CheckFuzzedTextureAnimation(root, fileBytes, fileSize);
        break;
    case 1:
        CheckFuzzedWaterDef(root, fileBytes, fileSize);
        break;
    default:
        CheckFuzzedBrushAnimation(root, fileBytes, fileSize);
        break;
    }
}
