/*
 * Writes the input as the registry's file, loads it twice, then adds one entry by hand and
 * releases everything.
 */
#include "Fuzz/FuzzTextureRegistry.h"

#include "Core/Render/Texture/TextureRegistry.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"

void FuzzTextureRegistry(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzDataRoot root;
    if (!FUZZ_CHECK(!root.Write("Texture/textureRegistry.textureRegistry", data, size).empty()))
        return;

    TextureRegistry registry;
    registry.Load();
    const int32_t count = registry.Count();
    FUZZ_CHECK(count >= 0);
    // A second load must not pile its entries on top of the first's.
    registry.Load();
    FUZZ_CHECK(registry.Count() == count);

    TextureRegistryInfo colour;
    colour.textureName = "FuzzColour-c";
    colour.maxMipLevelsToSkip = 1;
    registry.AddInfo(colour);
    // Only the "-c" name was added, so finding the other two shows they were derived from it.
    TextureRegistryLevels levels;
    FUZZ_CHECK(registry.Find("FuzzColour-n", levels) && registry.Find("FuzzColour-d", levels));
    registry.Release();
    FUZZ_CHECK(registry.Count() == 0);
}
