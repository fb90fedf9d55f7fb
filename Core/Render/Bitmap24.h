// A picture of 24-bit pixels saved as an uncompressed BMP file (the form of the screenshots):
// rows padded to four bytes, written bottom row first, blue, green, red per pixel. A BMP file
// counts its size in a signed 32-bit field, so a picture whose file would take 2^31 bytes or more
// cannot be made.
#pragma once

#include "Core/Math/Size.h"

#include <cstdint>
#include <vector>

class Bitmap24
{
public:
    static constexpr uint32_t kHeaderSize = 54;
    static constexpr uint64_t kFileSizeLimit = 0x80000000ull;

    // The bytes a BMP file of the size takes, header included.
    static uint64_t FileSize(int64_t width, int64_t height);
    // Whether the size is at least 1 x 1 and its file stays below kFileSizeLimit.
    static bool FitsBmp(int64_t width, int64_t height);

    // A black picture; false, and an empty picture, for a size FitsBmp refuses.
    bool Create(int32_t width, int32_t height);
    // Copies pixels of 8-bit red, green, blue, alpha, top row first, with their top-left corner at
    // (left, top); what falls outside the picture is left out.
    void CopyRgba(const uint8_t* rgba, const Size& sourceSize, int32_t left, int32_t top);
    // False when the file cannot be written; needs g_fileSystem.
    bool Save(const char* path) const;

    const Size& GetSize() const { return size; }

private:
    Size size;
    // Blue, green, red per pixel, top row first, rows unpadded.
    std::vector<uint8_t> pixels;
};
