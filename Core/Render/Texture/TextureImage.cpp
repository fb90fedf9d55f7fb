/*
 * Reads DDS and TGA files from memory into one byte buffer with a table of mip levels, and can
 * then drop, cut or rebuild those levels. Both readers clear the image, check the header, record
 * what it says, and only then take pixels, so that a file cut short still tells its format and
 * size. Uncompressed pixels end up as four bytes each, blue first. The level accessors count from
 * firstLevel, the current top level, and width and height belong to that level. LayOutLevels fills
 * the table from format, width and height, which must be set before it.
 */
#include "Core/Render/Texture/TextureImage.h"

#include "Core/Utility/LittleEndian.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr size_t kDdsHeaderSize = 128;
constexpr uint32_t kDdsHeaderStructSize = 124;
constexpr uint32_t kDdsPixelFormatStructSize = 32;
constexpr uint32_t kDdsFlagPitch = 0x8;
constexpr uint32_t kDdsFlagMipMapCount = 0x20000;
constexpr uint32_t kDdsFlagLinearSize = 0x80000;
constexpr uint32_t kDdsFlagDepth = 0x800000;
constexpr uint32_t kDdsPixelAlpha = 0x1;
constexpr uint32_t kDdsPixelFourCc = 0x4;
constexpr uint32_t kDdsPixelRgb = 0x40;
constexpr uint32_t kDdsCaps2CubeMap = 0x200;
constexpr uint32_t kDdsCaps2Volume = 0x200000;

constexpr size_t kTgaHeaderSize = 18;
constexpr uint8_t kTgaTrueColor = 2;
constexpr uint8_t kTgaRunLengthTrueColor = 10;
constexpr uint8_t kTgaDescriptorRightToLeft = 0x10;
constexpr uint8_t kTgaDescriptorTopToBottom = 0x20;
constexpr int32_t kTgaMaxPacketPixels = 128;

// The array holds four characters and the terminator. They are read in the file's byte order, so
// the result compares directly with a field of the header.
uint32_t FourCc(const char (&text)[5])
{
    return ReadLittleEndianU32(reinterpret_cast<const uint8_t*>(text));
}

// Counts halvings of the longer side down to 1, plus the top level: 256 x 64 gives 9 levels, the
// shorter side staying at 1 for the last ones.
int32_t FullChainLevelCount(int32_t width, int32_t height)
{
    int32_t count = 1;
    for (int32_t side = std::max(width, height); side > 1; side /= 2)
        ++count;
    return count;
}

// Compared unsigned, so a huge file value cannot pass as a negative number; a side that passes
// also fits the int32_t it is later cast to.
bool IsSideValid(uint32_t side)
{
    return side >= 1 && side <= uint32_t(TextureImage::kMaxSide);
}

// The format of a DDS pixel-format block, Invalid for one this reader does not take.
RenderFormat DdsFormat(const uint8_t* pixelFormat)
{
    const uint32_t flags = ReadLittleEndianU32(pixelFormat + 4);
    if ((flags & kDdsPixelFourCc) != 0)
    {
        const uint32_t fourCc = ReadLittleEndianU32(pixelFormat + 8);
        if (fourCc == FourCc("DXT1"))
            return RenderFormat::DXT1;
        if (fourCc == FourCc("DXT3"))
            return RenderFormat::DXT3;
        if (fourCc == FourCc("DXT5"))
            return RenderFormat::DXT5;
        return RenderFormat::Invalid;
    }
    // Without a four-character code, only 32-bit RGB is taken.
    if ((flags & kDdsPixelRgb) == 0 || ReadLittleEndianU32(pixelFormat + 12) != 32)
        return RenderFormat::Invalid;
    // These masks mean blue, green, red in memory, the order the TGA reader also produces, so the
    // bytes can be copied unchanged.
    const bool isBgr = ReadLittleEndianU32(pixelFormat + 16) == 0x00FF0000 &&
                       ReadLittleEndianU32(pixelFormat + 20) == 0x0000FF00 &&
                       ReadLittleEndianU32(pixelFormat + 24) == 0x000000FF;
    if (!isBgr)
        return RenderFormat::Invalid;
    // Without the alpha flag the mask field is ignored and the format has no alpha.
    const uint32_t alphaMask = (flags & kDdsPixelAlpha) != 0 ? ReadLittleEndianU32(pixelFormat + 28) : 0;
    if (alphaMask == 0xFF000000)
        return RenderFormat::A8R8G8B8;
    return alphaMask == 0 ? RenderFormat::X8R8G8B8 : RenderFormat::Invalid;
}
}

// Block formats round each side up to whole 4 x 4 blocks: a 5 x 5 DXT1 level takes 2 x 2 blocks of
// 8 bytes, 32 in all, and a 1 x 1 level still takes one block. A format not listed gives 0.
uint64_t TextureImage::LevelSize(RenderFormat format, int32_t levelWidth, int32_t levelHeight)
{
    const uint64_t w = uint64_t(std::max(levelWidth, 1));
    const uint64_t h = uint64_t(std::max(levelHeight, 1));
    switch (format)
    {
    case RenderFormat::DXT1:
        return ((w + 3) / 4) * ((h + 3) / 4) * 8;
    case RenderFormat::DXT3:
    case RenderFormat::DXT5:
        return ((w + 3) / 4) * ((h + 3) / 4) * 16;
    case RenderFormat::A8R8G8B8:
    case RenderFormat::X8R8G8B8:
        return w * h * 4;
    default:
        return 0;
    }
}

bool TextureImage::Read(const void* bytes, size_t byteCount, TextureImage& image)
{
    // TGA has no signature at its start, so whatever does not begin as DDS goes to the TGA reader,
    // whose header checks decide.
    if (byteCount >= 4 && std::memcmp(bytes, "DDS ", 4) == 0)
        return ReadDds(bytes, byteCount, image);
    return ReadTga(bytes, byteCount, image);
}

bool TextureImage::ReadDds(const void* data, size_t byteCount, TextureImage& image)
{
    image.Clear();
    // Set after Clear, which would reset it, and before the first check, so a refused file keeps
    // it too.
    image.isFromDds = true;
    const uint8_t* at = static_cast<const uint8_t*>(data);
    if (at == nullptr || byteCount < kDdsHeaderSize || std::memcmp(at, "DDS ", 4) != 0)
        return image.Fail("not a DDS header");
    // Skips the four signature bytes; the offsets below count from the header's own size field.
    const uint8_t* header = at + 4;
    if (ReadLittleEndianU32(header) != kDdsHeaderStructSize ||
        ReadLittleEndianU32(header + 72) != kDdsPixelFormatStructSize)
        return image.Fail("DDS header of a wrong size");
    const uint32_t flags = ReadLittleEndianU32(header + 4);
    const uint32_t fileHeight = ReadLittleEndianU32(header + 8);
    const uint32_t fileWidth = ReadLittleEndianU32(header + 12);
    const uint32_t pitchOrLinearSize = ReadLittleEndianU32(header + 16);
    const uint32_t depth = ReadLittleEndianU32(header + 20);
    const uint32_t mipMapCount = ReadLittleEndianU32(header + 24);
    const uint32_t caps2 = ReadLittleEndianU32(header + 108);
    if (!IsSideValid(fileWidth) || !IsSideValid(fileHeight))
        return image.Fail("DDS side out of range");
    // A depth of 1 is still a flat image, so only a flagged depth above 1 is refused.
    if ((caps2 & (kDdsCaps2CubeMap | kDdsCaps2Volume)) != 0 || ((flags & kDdsFlagDepth) != 0 && depth > 1))
        return image.Fail("DDS image is not a 2D texture");
    const RenderFormat format = DdsFormat(header + 72);
    if (format == RenderFormat::Invalid)
        return image.Fail("DDS pixel format not supported");
    const int32_t width = int32_t(fileWidth);
    const int32_t height = int32_t(fileHeight);
    // Writers may leave the count's flag unset and the count is then not taken; a count that no
    // chain of the image's size could have is damage all the same.
    if (mipMapCount > uint32_t(FullChainLevelCount(width, height)))
        return image.Fail("DDS mip count beyond the chain");
    // A count that is unflagged, 0 or 1 means the top level alone.
    int32_t levelCount = 1;
    if ((flags & kDdsFlagMipMapCount) != 0 && mipMapCount > 1)
        levelCount = int32_t(mipMapCount);
    const uint64_t topLevelSize = LevelSize(format, width, height);
    const bool isCompressed =
        format == RenderFormat::DXT1 || format == RenderFormat::DXT3 || format == RenderFormat::DXT5;
    // The rows are copied as they lie, so they must be packed without padding: a width of 256
    // needs a pitch of 1024.
    if (!isCompressed && (flags & kDdsFlagPitch) != 0 && pitchOrLinearSize != uint32_t(width) * 4)
        return image.Fail("DDS pitch does not match the width");
    // A linear size of 0 is accepted as not filled in; another value must equal the top level's
    // size.
    if (isCompressed && (flags & kDdsFlagLinearSize) != 0 && pitchOrLinearSize != 0 &&
        pitchOrLinearSize != topLevelSize)
        return image.Fail("DDS linear size does not match the top level");
    // Recorded before the length check. Fail does not reset these fields, so a file without its
    // full pixels still describes itself.
    image.isHeaderValid = true;
    image.format = format;
    image.fileWidth = width;
    image.fileHeight = height;
    image.fileLevelCount = levelCount;

    uint64_t chainSize = 0;
    for (int32_t level = 0; level < levelCount; ++level)
        chainSize += LevelSize(format, std::max(width >> level, 1), std::max(height >> level, 1));
    // The subtraction cannot wrap, because a file shorter than the header was refused at the
    // start.
    if (chainSize > byteCount - kDdsHeaderSize)
        return image.Fail("DDS file cut short of its levels");
    // Copies just the levels; bytes after them in the file are ignored.
    image.bytes.assign(at + kDdsHeaderSize, at + kDdsHeaderSize + chainSize);
    image.width = width;
    image.height = height;
    image.LayOutLevels(levelCount);
    return true;
}

bool TextureImage::ReadTga(const void* data, size_t byteCount, TextureImage& image)
{
    image.Clear();
    const uint8_t* at = static_cast<const uint8_t*>(data);
    if (at == nullptr || byteCount < kTgaHeaderSize)
        return image.Fail("not a TGA header");
    const uint8_t idLength = at[0];
    const uint8_t colorMapType = at[1];
    const uint8_t imageType = at[2];
    const uint16_t colorMapLength = ReadLittleEndianU16(at + 5);
    const uint8_t colorMapEntryBits = at[7];
    const uint16_t width = ReadLittleEndianU16(at + 12);
    const uint16_t height = ReadLittleEndianU16(at + 14);
    const uint8_t bitsPerPixel = at[16];
    const uint8_t descriptor = at[17];
    if (imageType != kTgaTrueColor && imageType != kTgaRunLengthTrueColor)
        return image.Fail("TGA image is not true colour");
    if (colorMapType > 1)
        return image.Fail("TGA colour map type unknown");
    if (bitsPerPixel != 24 && bitsPerPixel != 32)
        return image.Fail("TGA pixel size not 24 or 32 bits");
    if (!IsSideValid(width) || !IsSideValid(height))
        return image.Fail("TGA side out of range");
    // A true-colour image may still carry a colour map: it is skipped.
    const size_t colorMapBytes = colorMapType == 1 ? size_t(colorMapLength) * ((colorMapEntryBits + 7u) / 8u) : 0;
    // The identification text and the colour map lie between header and pixels. A 10-byte text and
    // 256 entries of 15 bits, 2 bytes each, put the pixels at 18 + 10 + 512 = 540.
    const size_t pixelStart = kTgaHeaderSize + idLength + colorMapBytes;
    if (pixelStart > byteCount)
        return image.Fail("TGA file cut short of its header");
    image.isHeaderValid = true;
    // 24-bit pixels are widened to 32 bits below, so both depths have a four-byte format.
    image.format = bitsPerPixel == 32 ? RenderFormat::A8R8G8B8 : RenderFormat::X8R8G8B8;
    image.fileWidth = width;
    image.fileHeight = height;
    image.fileLevelCount = 1;

    const size_t pixelCount = size_t(width) * height;
    const size_t sourcePixelSize = bitsPerPixel / 8;
    const uint8_t* source = at + pixelStart;
    const size_t sourceBytes = byteCount - pixelStart;
    // The fewest bytes the pixels can come in: refused before anything is allocated.
    const size_t leastBytes =
        imageType == kTgaTrueColor
            ? pixelCount * sourcePixelSize
            : ((pixelCount + kTgaMaxPacketPixels - 1) / kTgaMaxPacketPixels) * (1 + sourcePixelSize);
    if (sourceBytes < leastBytes)
        return image.Fail("TGA file cut short of its pixels");

    std::vector<uint8_t> pixels(pixelCount * 4);
    const bool isTopFirst = (descriptor & kTgaDescriptorTopToBottom) != 0;
    const bool isRightToLeft = (descriptor & kTgaDescriptorRightToLeft) != 0;
    // The file's n-th pixel lands at its place in the top-first, left-to-right image.
    auto place = [&](size_t n, const uint8_t* pixel) {
        const size_t fileRow = n / width;
        const size_t fileColumn = n % width;
        // Rows are stored bottom first unless the flag says otherwise: in an image 4 high, file
        // row 0 then becomes row 3.
        const size_t row = isTopFirst ? fileRow : height - 1 - fileRow;
        const size_t column = isRightToLeft ? width - 1 - fileColumn : fileColumn;
        uint8_t* out = &pixels[(row * width + column) * 4];
        out[0] = pixel[0];
        out[1] = pixel[1];
        out[2] = pixel[2];
        // A 24-bit pixel has no alpha byte and becomes opaque.
        out[3] = sourcePixelSize == 4 ? pixel[3] : 255;
    };
    if (imageType == kTgaTrueColor)
    {
        // Needs no check per pixel: leastBytes has already shown that the source holds them.
        for (size_t n = 0; n < pixelCount; ++n)
            place(n, source + n * sourcePixelSize);
    }
    else
    {
        size_t read = 0;
        size_t n = 0;
        while (n < pixelCount)
        {
            // The least size was only a lower bound, so each packet is checked again, for its
            // first byte here and for its pixels below.
            if (read >= sourceBytes)
                return image.Fail("TGA run-length pixels cut short");
            const uint8_t packet = source[read++];
            // The low seven bits hold the count less one, the top bit marks a run: 0x83 repeats
            // one pixel 4 times, 0x03 is followed by 4 separate pixels. The count is cut to the
            // pixels still missing, so a packet reaching past the image cannot write outside it.
            const size_t count = std::min<size_t>((packet & 0x7F) + 1u, pixelCount - n);
            const bool isRun = (packet & 0x80) != 0;
            const size_t packetBytes = isRun ? sourcePixelSize : count * sourcePixelSize;
            if (packetBytes > sourceBytes - read)
                return image.Fail("TGA run-length pixels cut short");
            // A run reads the same source pixel each time; a packet runs on across row ends, since
            // place works out the row from n.
            for (size_t i = 0; i < count; ++i)
                place(n + i, source + read + (isRun ? 0 : i * sourcePixelSize));
            read += packetBytes;
            n += count;
        }
    }
    // Handed over only once decoding is complete, so a failure midway leaves no partial image.
    image.bytes = std::move(pixels);
    image.width = width;
    image.height = height;
    image.LayOutLevels(1);
    return true;
}

const uint8_t* TextureImage::LevelBytes(int32_t level) const
{
    // Also covers an image that failed or was cleared, which has no levels.
    if (level < 0 || level >= levelCount)
        return nullptr;
    return bytes.data() + levels[firstLevel + level].offset;
}

uint32_t TextureImage::LevelByteCount(int32_t level) const
{
    if (level < 0 || level >= levelCount)
        return 0;
    return levels[firstLevel + level].byteCount;
}

int32_t TextureImage::LevelWidth(int32_t level) const
{
    return std::max(width >> level, 1);
}

// Like the width, halved per level and held at 1: a 256 x 4 image has heights 4, 2, 1, 1 and so
// on.
int32_t TextureImage::LevelHeight(int32_t level) const
{
    return std::max(height >> level, 1);
}

// Goes by format alone, which Fail keeps, so true does not mean that a level is present.
bool TextureImage::HasPixels() const
{
    return format == RenderFormat::A8R8G8B8 || format == RenderFormat::X8R8G8B8;
}

void TextureImage::DropTopLevels(int32_t count)
{
    // At least one level stays if there is one. Dropping 2 from 1024 x 16 leaves 256 x 4 on top;
    // asking for more than the chain has stops at its last level.
    const int32_t dropped = std::clamp(count, 0, std::max(levelCount - 1, 0));
    // Only the window on the table moves: the dropped bytes stay in the buffer, and the offsets
    // keep counting from its start.
    firstLevel += dropped;
    levelCount -= dropped;
    width = std::max(width >> dropped, 1);
    height = std::max(height >> dropped, 1);
}

void TextureImage::KeepTopLevelOnly()
{
    // The minimum keeps an empty image at 0 levels.
    levelCount = std::min(levelCount, 1);
}

// Replaces whatever lies below the current top level with a full chain down to 1 x 1, each level
// averaged from the one above. Block-compressed images are left as they are, since their bytes are
// not single pixels.
void TextureImage::MakeMipChain()
{
    if (!HasPixels() || levelCount < 1)
        return;
    const int32_t chainLevels = FullChainLevelCount(width, height);
    std::vector<uint8_t> chain;
    uint64_t chainSize = 0;
    for (int32_t level = 0; level < chainLevels; ++level)
        chainSize += LevelSize(format, LevelWidth(level), LevelHeight(level));
    chain.resize(size_t(chainSize));
    // Must come before the move: LevelBytes still looks through the old buffer, table and
    // firstLevel, which after DropTopLevels may point past the start.
    std::memcpy(chain.data(), LevelBytes(0), LevelByteCount(0));
    bytes = std::move(chain);
    // The new table starts at entry 0, so an earlier offset of the window must not remain.
    firstLevel = 0;
    LayOutLevels(chainLevels);
    // Runs from large to small, because each level reads the one finished just before. The buffer
    // already has its full size, so source and out stay valid.
    for (int32_t level = 1; level < chainLevels; ++level)
    {
        const int32_t sourceWidth = LevelWidth(level - 1);
        const int32_t sourceHeight = LevelHeight(level - 1);
        const uint8_t* source = bytes.data() + levels[level - 1].offset;
        uint8_t* out = bytes.data() + levels[level].offset;
        const int32_t levelWidth = LevelWidth(level);
        for (int32_t y = 0; y < LevelHeight(level); ++y)
        {
            // The limits matter only for a side of 1, where both samples would otherwise reach
            // past it; from 2 up, 2 * y + 1 stays inside.
            const int32_t y0 = std::min(2 * y, sourceHeight - 1);
            const int32_t y1 = std::min(2 * y + 1, sourceHeight - 1);
            for (int32_t x = 0; x < levelWidth; ++x)
            {
                const int32_t x0 = std::min(2 * x, sourceWidth - 1);
                const int32_t x1 = std::min(2 * x + 1, sourceWidth - 1);
                // A side of one pixel reads it twice: the mean is still its own.
                const uint8_t* p00 = source + (size_t(y0) * sourceWidth + x0) * 4;
                const uint8_t* p01 = source + (size_t(y0) * sourceWidth + x1) * 4;
                const uint8_t* p10 = source + (size_t(y1) * sourceWidth + x0) * 4;
                const uint8_t* p11 = source + (size_t(y1) * sourceWidth + x1) * 4;
                // Adding 2 before dividing rounds to the nearest value: 10, 11, 11, 11 sum to 43,
                // and 45 / 4 gives 11 where 43 / 4 would give 10. The sum is formed as int, so
                // four bytes cannot overflow it.
                for (int32_t c = 0; c < 4; ++c)
                    out[(size_t(y) * levelWidth + x) * 4 + c] =
                        static_cast<uint8_t>((p00[c] + p01[c] + p10[c] + p11[c] + 2) / 4);
            }
        }
    }
}

void TextureImage::Clear()
{
    *this = TextureImage();
}

// Leaves the image without pixels or levels but keeps the header's findings, and returns false so
// that a reader can return its result directly.
bool TextureImage::Fail(const char* reason)
{
    error = reason;
    bytes.clear();
    width = 0;
    height = 0;
    levelCount = 0;
    firstLevel = 0;
    return false;
}

// Packs the levels one after another from the buffer's start, largest first. A 4 x 4 image of
// four-byte pixels gets offsets 0, 64 and 80. The buffer must already hold their sum, because
// nothing is allocated here.
void TextureImage::LayOutLevels(int32_t count)
{
    size_t offset = 0;
    for (int32_t level = 0; level < count; ++level)
    {
        levels[level].offset = offset;
        levels[level].byteCount = uint32_t(LevelSize(format, LevelWidth(level), LevelHeight(level)));
        offset += levels[level].byteCount;
    }
    levelCount = count;
}
