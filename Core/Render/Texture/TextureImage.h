// A texture file decoded in memory: the levels of a DDS image (2D, A8R8G8B8, X8R8G8B8, DXT1, DXT3
// or DXT5, with or without a mip chain) or of a true-colour TGA image (24 or 32 bits, plain or
// run-length, either origin). The bytes come from data files and packages and are not trusted:
// every header field is checked against the bytes that follow it, nothing is read past them, and
// nothing is allocated that they could not fill.
//
// Level 0 is the largest. Rows run top first; a 32-bit pixel is the bytes B, G, R, A (a 24-bit TGA
// gives X8R8G8B8 with alpha 255); a DXT level is its 4 x 4 blocks row by row.
#pragma once

#include "Core/Render/RenderFormat.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TextureImage
{
public:
    // The widest and tallest image read: a side of 16384 has 15 levels.
    static constexpr int32_t kMaxSide = 16384;
    static constexpr int32_t kMaxLevelCount = 15;

    // False, with the error kept, when the bytes are not such an image. A header that cannot be
    // read as one leaves IsHeaderValid false; a header that reads but whose levels do not follow in
    // the bytes leaves it true.
    static bool ReadDds(const void* bytes, size_t byteCount, TextureImage& image);
    static bool ReadTga(const void* bytes, size_t byteCount, TextureImage& image);
    // Either, by the first bytes: "DDS " starts a DDS file, anything else is read as TGA.
    static bool Read(const void* bytes, size_t byteCount, TextureImage& image);

    int32_t width = 0;
    int32_t height = 0;
    int32_t levelCount = 0;
    RenderFormat format = RenderFormat::Invalid;

    // Level 0's size and level count as the file holds them, kept when levels are dropped.
    int32_t FileWidth() const { return fileWidth; }
    int32_t FileHeight() const { return fileHeight; }
    int32_t FileLevelCount() const { return fileLevelCount; }
    bool IsFromDds() const { return isFromDds; }
    bool IsHeaderValid() const { return isHeaderValid; }
    const char* GetError() const { return error; }

    // Null for a level outside 0..levelCount-1.
    const uint8_t* LevelBytes(int32_t level) const;
    uint32_t LevelByteCount(int32_t level) const;
    int32_t LevelWidth(int32_t level) const;
    int32_t LevelHeight(int32_t level) const;
    // 4-byte pixels (A8R8G8B8, X8R8G8B8) rather than blocks.
    bool HasPixels() const;

    // Drops up to count of the largest levels; the smallest level always stays.
    void DropTopLevels(int32_t count);
    // Keeps level 0 alone.
    void KeepTopLevelOnly();
    // Makes the whole chain down to 1 x 1 from level 0, each level the box-filtered mean of the
    // 2 x 2 pixels above it (of one row or column where a side is already 1). Pixel images only.
    void MakeMipChain();

    // The bytes of a level of a side's size in the format, or 0 for a format without a rule.
    static uint64_t LevelSize(RenderFormat format, int32_t levelWidth, int32_t levelHeight);

private:
    struct Level
    {
        size_t offset = 0;
        uint32_t byteCount = 0;
    };

    void Clear();
    bool Fail(const char* reason);
    // Sets the sizes and level offsets for a tightly packed chain of levelCount levels.
    void LayOutLevels(int32_t levels);

    std::vector<uint8_t> bytes;
    Level levels[kMaxLevelCount];
    // Dropped levels move the view, not the bytes.
    int32_t firstLevel = 0;
    int32_t fileWidth = 0;
    int32_t fileHeight = 0;
    int32_t fileLevelCount = 0;
    bool isFromDds = false;
    bool isHeaderValid = false;
    const char* error = "";
};
