// The textures of one purpose (fonts, brushes, mesh maps...) and the device memory their
// resources take. A pool over its budget releases its least recently used resources, so one
// purpose never crowds out the others.
#pragma once

#include "Core/Render/Texture/TexturePoolType.h"

#include <cstdint>
#include <vector>

class Font;
class Texture;
struct Point;

// "MaxPoolSizeInBytes" of each pool; a type outside the pools is reported and gets 0.
uint32_t GetTexturePoolBudgetInBytes(TexturePoolType type);

class TexturePool
{
public:
    TexturePool() = default;
    // Empty by now: every texture removed, no resource left (reported otherwise).
    ~TexturePool();
    TexturePool(const TexturePool&) = delete;
    TexturePool& operator=(const TexturePool&) = delete;

    // Numbered once by the texture system.
    void SetType(TexturePoolType type);
    TexturePoolType GetType() const { return type; }

    void AddTexture(Texture* texture);
    // Releases the texture's resource first.
    void RemoveTexture(Texture* texture);

    // Told by the implementation right after it made a texture's resource of sizeInBytes. Over the
    // budget, the least recently used resources are released until the pool fits again; the
    // arriving texture is never among them.
    void AddActiveTexture(Texture* texture, uint32_t sizeInBytes);
    // Told when the implementation released the resource.
    void RemoveActiveTexture(Texture* texture, uint32_t sizeInBytes);

    // Releases the resources of the active textures last used more than a second before now.
    void ReleaseUnusedResources(float now);
    void ReleaseAllResources();
    // Releases every resource and makes them again, in the order they were active: for new skip
    // counts to take effect at once. Textures whose file failed to load try again at their next use.
    void RecreateAllResources();

    // The pool's row of the developers' overlay at position in the font: its type, then at x + 175
    // its active count and its memory used and budget in megabytes, white, red once over budget,
    // each text over a faint black backing.
    void RenderDebug(const Point& position, Font& font, int32_t rowHeight) const;

    const std::vector<Texture*>& GetTextures() const { return textures; }
    const std::vector<Texture*>& GetActiveTextures() const { return activeTextures; }
    uint32_t GetUsedMemoryInBytes() const { return usedMemoryInBytes; }
    bool HasMaxSizeBeenExceeded() const { return maxSizeExceeded; }

private:
    void ReleaseEveryActiveResource();
    void ReleaseFirstActiveResource();

    TexturePoolType type = TexturePoolType::Invalid;
    std::vector<Texture*> textures;
    std::vector<Texture*> activeTextures;
    uint32_t usedMemoryInBytes = 0;
    bool maxSizeExceeded = false;
};
