/*
 * Tracks the textures of one purpose in two lists, all members and those holding a resource, with
 * a running total of the bytes in use. AddActiveTexture raises the total and, past the type's
 * budget, has the least recently used textures release their resources. The total comes down when
 * RemoveActiveTexture is told of a release. The lists hold plain pointers and own nothing, so a
 * texture must leave through RemoveTexture before it is destroyed.
 */
#include "Core/Render/Texture/TexturePool.h"

#include "Core/Math/Point.h"
#include "Core/Render/Color.h"
#include "Core/Render/Font/DebugTextLabel.h"
#include "Core/Render/Font/Font.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr uint32_t kTexturePoolMegabyte = 1048576u;

// A resource idle for longer than this is released by the sweep.
constexpr float kUnusedTextureResourceSeconds = 1.0f;

// The enum's value is the index, so rows keep the order of TexturePoolType: Font is 7 and gets 20
// * 1048576 = 20971520 bytes. A row left out would still compile and leave the last type a budget
// of 0.
constexpr uint32_t kPoolBudgetsInBytes[kTexturePoolTypeCount] = {
    1u * kTexturePoolMegabyte,   // Debug
    50u * kTexturePoolMegabyte,  // Effect
    500u * kTexturePoolMegabyte, // MeshMainView
    1u * kTexturePoolMegabyte,   // BrushTool
    100u * kTexturePoolMegabyte, // BrushMainView
    100u * kTexturePoolMegabyte, // BrushFrontEnd
    1u * kTexturePoolMegabyte,   // PostProcess
    20u * kTexturePoolMegabyte,  // Font
};

double TexturePoolMegabytes(uint32_t bytes)
{
    return static_cast<double>(bytes) / static_cast<double>(kTexturePoolMegabyte);
}

void RemoveTextureFrom(std::vector<Texture*>& list, Texture* texture)
{
    list.erase(std::remove(list.begin(), list.end(), texture), list.end());
}
}

uint32_t GetTexturePoolBudgetInBytes(TexturePoolType type)
{
    const int32_t index = static_cast<int32_t>(type);
    if (index < 0 || index >= kTexturePoolTypeCount)
    {
        ASSERT(false);
        return 0;
    }
    return kPoolBudgetsInBytes[index];
}

TexturePool::~TexturePool()
{
    ASSERT(textures.size() == 0);
    ASSERT(activeTextures.size() == 0);
    ASSERT(usedMemoryInBytes == 0);
}

void TexturePool::SetType(TexturePoolType type_)
{
    ASSERT(type == TexturePoolType::Invalid);
    type = type_;
}

void TexturePool::AddTexture(Texture* texture)
{
    // A texture belongs to one pool at a time; one that already has a pool is refused and stays
    // where it is.
    if (!ASSERT_AS(texture->texturePool == nullptr, "texturePool == NULL"))
        return;
    texture->texturePool = this;
    textures.push_back(texture);
}

void TexturePool::RemoveTexture(Texture* texture)
{
    // Release while the texture still names this pool: RemoveActiveTexture checks GetPool and
    // would report one already cleared.
    texture->ReleaseResource();
    ASSERT_AS(std::find(activeTextures.begin(), activeTextures.end(), texture) == activeTextures.end(),
              "!activeTextures.Contains(texture)");
    ASSERT_AS(texture->texturePool == this, "texturePool == _pool");
    texture->texturePool = nullptr;
    RemoveTextureFrom(textures, texture);
}

// With a budget of 20 MB, 19 MB in use and 3 MB arriving, the total becomes 22. Releasing the
// oldest, of 2 MB, leaves 20, and as the loop also runs at exactly the budget, one more goes. An
// arriving texture that fills the budget alone empties the list and is added all the same.
void TexturePool::AddActiveTexture(Texture* texture, uint32_t sizeInBytes)
{
    ASSERT(texture->GetPool() == this);
    usedMemoryInBytes += sizeInBytes;
    const uint32_t budget = GetTexturePoolBudgetInBytes(type);
    if (usedMemoryInBytes > budget)
    {
        // Stays set for the life of the pool, so the overlay's row remains red after memory has
        // come down.
        maxSizeExceeded = true;
        OUTPUT_PRINT("***Warning*** %s TexturePool MaxPoolSizeInBytes of %d Exceeded\n", ToString(type),
                     static_cast<int32_t>(budget));
        std::stable_sort(activeTextures.begin(), activeTextures.end(), [](const Texture* a, const Texture* b) {
            return a->GetLastUsedTime() < b->GetLastUsedTime();
        });
        // Each release removes the texture from the list and subtracts its size.
        while (usedMemoryInBytes >= budget && !activeTextures.empty())
            ReleaseFirstActiveResource();
    }
    // Added last, so the loop above cannot release the resource that was just made.
    activeTextures.push_back(texture);
}

void TexturePool::RemoveActiveTexture(Texture* texture, uint32_t sizeInBytes)
{
    ASSERT(texture->GetPool() == this);
    RemoveTextureFrom(activeTextures, texture);
    // Subtracting more than the total would wrap the unsigned count to a huge value, so it becomes
    // 0 instead.
    if (!ASSERT(sizeInBytes <= usedMemoryInBytes))
    {
        usedMemoryInBytes = 0;
        return;
    }
    usedMemoryInBytes -= sizeInBytes;
}

void TexturePool::ReleaseUnusedResources(float now)
{
    if (activeTextures.empty())
        return;
    // Collected first, because a release takes its texture out of activeTextures and would
    // invalidate a loop over it.
    std::vector<Texture*> unused;
    for (Texture* texture : activeTextures)
        if (now - texture->GetLastUsedTime() > kUnusedTextureResourceSeconds)
            unused.push_back(texture);
    for (Texture* texture : unused)
        texture->ReleaseResource();
}

void TexturePool::ReleaseAllResources()
{
    if (activeTextures.empty())
        return;
    OUTPUT_PRINT("TexturePool::ReleaseAllResources { Type:%s , UsedMb:%.2f }\n", ToString(type),
                 TexturePoolMegabytes(usedMemoryInBytes));
    ReleaseEveryActiveResource();
}

void TexturePool::RecreateAllResources()
{
    // A file that failed to load is tried again at its next use.
    for (Texture* texture : textures)
        texture->ForgetLoadFailure();
    if (activeTextures.empty())
        return;
    // A copy, since the releases empty activeTextures; it also keeps the order for CreateResource.
    const std::vector<Texture*> recreated = activeTextures;
    OUTPUT_PRINT("TexturePool::RecreateAllResources { Type:%s , UsedMb:%.2f }\n", ToString(type),
                 TexturePoolMegabytes(usedMemoryInBytes));
    ReleaseEveryActiveResource();
    for (Texture* texture : recreated)
        texture->CreateResource();
}

void TexturePool::ReleaseEveryActiveResource()
{
    while (!activeTextures.empty())
        ReleaseFirstActiveResource();
}

void TexturePool::ReleaseFirstActiveResource()
{
    Texture* const first = activeTextures.front();
    first->ReleaseResource();
    // A release that did not tell the pool would loop for ever: take it out regardless.
    if (!activeTextures.empty() && activeTextures.front() == first)
    {
        ASSERT_AS(false, "ReleaseResource removes the active texture");
        activeTextures.erase(activeTextures.begin());
    }
}

namespace
{
constexpr float kTexturePoolBytesPerMegabyte = 1048576.0f;
constexpr int32_t kTexturePoolDebugCountColumn = 175;
// The overlay's texts stand over a black backing of 20 %.
constexpr float kTexturePoolDebugBackingOpacity = 0.2f;
} // namespace

void TexturePool::RenderDebug(const Point& position, Font& font, int32_t rowHeight) const
{
    const Color color = maxSizeExceeded ? Color(1.0f, 0.0f, 0.0f, 1.0f) : Color(1.0f, 1.0f, 1.0f, 1.0f);
    const FixedString<256> name("TexturePool: %s", ToString(type));
    RenderDebugTextLabel(font, position, rowHeight, name, color, kTexturePoolDebugBackingOpacity);
    // %.3d pads the count to three digits, so 7 shows as 007; 1572864 bytes show as 1.50.
    const FixedString<256> counts(
        "ActiveTextureCount: %.3d     MemoryUse: %.2f  |  %.2f", static_cast<int32_t>(activeTextures.size()),
        static_cast<double>(static_cast<float>(usedMemoryInBytes) / kTexturePoolBytesPerMegabyte),
        static_cast<double>(static_cast<float>(GetTexturePoolBudgetInBytes(type)) / kTexturePoolBytesPerMegabyte));
    RenderDebugTextLabel(font, Point(position.x + kTexturePoolDebugCountColumn, position.y), rowHeight, counts, color,
                         kTexturePoolDebugBackingOpacity);
}
