/*
 * Writes a one-item manifest and the input as its brush file into a temporary data root, then has
 * a BrushSystem load them. The loaded brushes are checked and looked up by id, the set goes
 * through the binary archive and back, and the textures' reference counts are read after teardown.
 * The fake texture system is created before the brush system and outlives it, so its textures can
 * still be examined then.
 */
#include "Fuzz/FuzzBrushSet.h"

#include "Core/Render/Brush/Brush.h"
#include "Core/Render/Brush/BrushSet.h"
#include "Core/Render/Brush/BrushSystem.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"
#include "Fuzz/FuzzRecordArchives.h"
#include "Support/FakeTextureSystem.h"

#include <cstring>
#include <string>

namespace
{
const char kFuzzBrushManifest[] = "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\nmanifestItemCount 1\r\nmanifestItem "
                                  "\"FuzzSet\"\r\n";

bool AreBrushesEqual(const Brush& a, const Brush& b)
{
    if (std::strcmp(a.GetId(), b.GetId()) != 0 || a.preLoad != b.preLoad || !(a.stretchMargins == b.stretchMargins))
        return false;
    // The sameAsNormal flag is compared besides the image, since two states can show the same
    // image with different flags.
    for (int32_t state = 0; state < kBrushStateCount; ++state)
    {
        if (!a.defs[state].IsSameImage(b.defs[state]) || a.defs[state].sameAsNormal != b.defs[state].sameAsNormal)
            return false;
    }
    return true;
}

// The set through the binary form and back: the compact form chosen on writing holds every state.
void CheckBrushSetRoundTrip(BrushSet& set)
{
    BrushSet reread;
    // The short circuit keeps the brush lists from being compared when the reread failed or the
    // pools differ.
    if (CheckBinaryReread([&](Archive& archive) { set.Write(archive); },
                          [&](Archive& archive) { reread.Read(archive); }) &&
        FUZZ_CHECK(reread.texturePool == set.texturePool))
        CheckListsEqual(set.brushes, reread.brushes, AreBrushesEqual);
}
}

void FuzzBrushSet(const uint8_t* data, size_t size)
{
    // A text rectangle of negative extent is reported by the archive; a set without a pool by the
    // texture system that its brushes acquire from.
    FuzzOutputScope output({"width >= 0", "height >= 0", "texturePoolType != TexturePoolType::Invalid"});
    FuzzDataRoot root;
    // The size leaves out the literal's closing zero, which is not part of the file.
    if (!FUZZ_CHECK(!root.Write("Brush/_BrushManifest.brushManifest",
                                reinterpret_cast<const uint8_t*>(kFuzzBrushManifest), sizeof(kFuzzBrushManifest) - 1)
                         .empty()) ||
        !FUZZ_CHECK(!root.Write("Brush/FuzzSet.brush", data, size).empty()))
        return;

    FakeTextureSystem textures;
    BrushSystem brushes;
    brushes.Setup();
    if (!FUZZ_CHECK(brushes.BrushSetCount() == 1))
    {
        brushes.Teardown();
        return;
    }
    BrushSet& set = *brushes.GetBrushSet(0);
    for (int32_t i = 0; i < set.brushes.Count(); ++i)
    {
        const Brush& brush = set.brushes[i];
        // Has to come first: strcmp and FindBrush below treat the id as a C string and would run
        // past an id with no zero within its capacity.
        if (!FUZZ_CHECK(std::memchr(brush.GetId(), '\0', Brush::kIdCapacity) != nullptr) ||
            !FUZZ_CHECK(brush.GetDef(BrushState::Normal).sameAsNormal))
            break;
        // It, or an earlier brush of the same id.
        const Brush* found = brushes.FindBrush(brush.GetId(), "fuzz");
        if (!FUZZ_CHECK(found != nullptr && std::strcmp(found->GetId(), brush.GetId()) == 0))
            break;
    }
    // Needs the set still loaded, so it precedes the teardown.
    CheckBrushSetRoundTrip(set);
    brushes.Teardown();
    for (Texture* texture : textures.GetTextures())
        FUZZ_CHECK(texture->RefCount() == 0);
}
