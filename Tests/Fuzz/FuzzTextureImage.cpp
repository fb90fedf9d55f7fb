/*
 * Feeds the input to the image reader and, when it is accepted, puts two separately read copies
 * through different changes. The first copy loses its top levels in two steps, the second has its
 * mip chain built anew. Two copies are needed because dropping levels changes the image in place.
 * A refused input ends early, after a check that it left an error text and no levels.
 */
#include "Fuzz/FuzzTextureImage.h"

#include "Core/Render/Texture/TextureImage.h"
#include "Fuzz/FuzzCheck.h"

#include <cstring>

namespace
{
// Pixels a made chain may average without slowing the fuzzer down.
constexpr int64_t kLargestChainPixelCount = 1 << 16;

bool AreLevelsWhole(const TextureImage& image)
{
    if (image.levelCount < 1 || image.levelCount > TextureImage::kMaxLevelCount)
        return false;
    for (int32_t level = 0; level < image.levelCount; ++level)
    {
        const uint64_t expected =
            TextureImage::LevelSize(image.format, image.LevelWidth(level), image.LevelHeight(level));
        if (image.LevelBytes(level) == nullptr || image.LevelByteCount(level) != expected)
            return false;
        // Touches the first and last byte, for the sanitizers.
        volatile uint8_t first = image.LevelBytes(level)[0];
        volatile uint8_t last = image.LevelBytes(level)[expected - 1];
        (void)first;
        (void)last;
    }
    // The index one past the last level must answer null: with 3 levels, level 3 is asked for.
    return image.LevelBytes(image.levelCount) == nullptr;
}
}

void FuzzTextureImage(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    TextureImage image;
    const bool isRead = TextureImage::Read(data, size, image);
    FUZZ_CHECK(isRead || std::strlen(image.GetError()) > 0);
    if (!isRead)
    {
        FUZZ_CHECK(image.levelCount == 0 && image.LevelBytes(0) == nullptr);
        return;
    }
    FUZZ_CHECK(image.IsHeaderValid());
    FUZZ_CHECK(image.width >= 1 && image.width <= TextureImage::kMaxSide);
    FUZZ_CHECK(image.height >= 1 && image.height <= TextureImage::kMaxSide);
    FUZZ_CHECK(AreLevelsWhole(image));

    TextureImage again;
    FUZZ_CHECK(TextureImage::Read(data, size, again));
    FUZZ_CHECK(again.levelCount == image.levelCount && again.format == image.format);
    FUZZ_CHECK(std::memcmp(again.LevelBytes(0), image.LevelBytes(0), image.LevelByteCount(0)) == 0);

    // Taken before the drops, since they renumber the levels and the smallest one must end up as
    // level 0.
    const int32_t smallest = image.levelCount - 1;
    const uint32_t smallestBytes = image.LevelByteCount(smallest);
    image.DropTopLevels(2);
    FUZZ_CHECK(AreLevelsWhole(image));
    // No image holds more than kMaxLevelCount levels, so this asks for all of them to go; one must
    // remain.
    image.DropTopLevels(TextureImage::kMaxLevelCount);
    FUZZ_CHECK(image.levelCount == 1 && image.LevelByteCount(0) == smallestBytes);

    // The product is widened to 64 bits before it is compared: 256 x 256 gives 65536 and still
    // passes, 512 x 256 does not.
    if (again.HasPixels() && int64_t(again.width) * again.height <= kLargestChainPixelCount)
    {
        again.MakeMipChain();
        FUZZ_CHECK(AreLevelsWhole(again));
        FUZZ_CHECK(again.LevelWidth(again.levelCount - 1) == 1 && again.LevelHeight(again.levelCount - 1) == 1);
    }
}
