/*
 * Holds a picture in memory as tightly packed blue, green, red rows and turns it into a BMP file
 * on request. Create must succeed first, since it sets the size that CopyRgba clips against and
 * Save writes out. Padding and the bottom-up row order exist only in the file, and Save adds both
 * while writing.
 */
#include "Core/Render/Bitmap24.h"

#include "Core/File/File.h"
#include "Core/File/FileSystem.h"
#include "Core/Utility/Output.h"

#include <algorithm>
#include <cstring>

namespace
{
uint64_t PaddedRowBytes(int64_t width)
{
    // Rounds up to a multiple of 4: a width of 5 takes 15 bytes, and (15 + 3) with its low two
    // bits cleared is 16.
    return (static_cast<uint64_t>(width) * 3u + 3u) & ~uint64_t(3);
}

void PutLittleEndian(uint8_t* at, uint32_t value, int32_t byteCount)
{
    // Shifting puts the low byte first whatever the byte order of the machine.
    for (int32_t i = 0; i < byteCount; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}
}

uint64_t Bitmap24::FileSize(int64_t width, int64_t height)
{
    if (width <= 0 || height <= 0)
        return kHeaderSize;
    return kHeaderSize + PaddedRowBytes(width) * static_cast<uint64_t>(height);
}

bool Bitmap24::FitsBmp(int64_t width, int64_t height)
{
    // Either side alone may be large enough to overflow the product: bound them first.
    if (width <= 0 || height <= 0 || width >= int64_t(kFileSizeLimit) || height >= int64_t(kFileSizeLimit))
        return false;
    // With both sides below 2^31 the product stays under 3 * 2^62 plus the header, which fits 64
    // bits.
    return FileSize(width, height) < kFileSizeLimit;
}

bool Bitmap24::Create(int32_t width, int32_t height)
{
    // Emptied before the check, so a refused size does not leave the former picture behind.
    pixels.clear();
    size = Size();
    if (!FitsBmp(width, height))
        return false;
    size = Size(width, height);
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 3u, 0);
    return true;
}

void Bitmap24::CopyRgba(const uint8_t* rgba, const Size& sourceSize, int32_t left, int32_t top)
{
    for (int32_t row = 0; row < sourceSize.height; ++row)
    {
        // left and top may be negative: with top = -2, source rows 0 and 1 are skipped and row 2
        // lands on row 0.
        const int32_t y = top + row;
        if (y < 0 || y >= size.height)
            continue;
        for (int32_t column = 0; column < sourceSize.width; ++column)
        {
            const int32_t x = left + column;
            if (x < 0 || x >= size.width)
                continue;
            const uint8_t* from =
                rgba +
                (static_cast<size_t>(row) * static_cast<size_t>(sourceSize.width) + static_cast<size_t>(column)) * 4u;
            uint8_t* to =
                &pixels[(static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x)) * 3u];
            // Red and blue change places, and alpha is dropped without blending.
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
}

bool Bitmap24::Save(const char* path) const
{
    // An empty picture is refused before the file is opened, so no file is touched for it.
    if (!ASSERT(g_fileSystem != NULL) || size.width <= 0 || size.height <= 0)
        return false;
    File* file = g_fileSystem->OpenFile(path, FileAccess::Write, FileTranslation::Binary);
    if (file == nullptr)
    {
        OUTPUT_PRINT("Failed to open the bitmap file { Path:%s }", path);
        return false;
    }
    const uint64_t rowBytes = PaddedRowBytes(size.width);
    // The remaining bytes start at zero, which is what the header fields not set below are written
    // as.
    uint8_t header[kHeaderSize] = {'B', 'M'};
    PutLittleEndian(header + 2, static_cast<uint32_t>(FileSize(size.width, size.height)), 4);
    PutLittleEndian(header + 10, kHeaderSize, 4);
    // The information header: its size, the picture's, one plane of 24 bits, no compression.
    PutLittleEndian(header + 14, 40, 4);
    PutLittleEndian(header + 18, static_cast<uint32_t>(size.width), 4);
    PutLittleEndian(header + 22, static_cast<uint32_t>(size.height), 4);
    PutLittleEndian(header + 26, 1, 2);
    PutLittleEndian(header + 28, 24, 2);
    PutLittleEndian(header + 34, static_cast<uint32_t>(rowBytes * static_cast<uint64_t>(size.height)), 4);
    bool isWritten = file->WriteBytes(header, sizeof(header));
    // Only the first width * 3 bytes are overwritten per row, so the padding at the end stays
    // zero.
    std::vector<uint8_t> row(rowBytes, 0);
    for (int32_t y = size.height - 1; y >= 0 && isWritten; --y)
    {
        std::memcpy(row.data(), &pixels[static_cast<size_t>(y) * static_cast<size_t>(size.width) * 3u],
                    static_cast<size_t>(size.width) * 3u);
        isWritten = file->WriteBytes(row.data(), static_cast<int32_t>(rowBytes));
    }
    // Reached after a failed write too, so the file is closed on both outcomes.
    g_fileSystem->CloseFile(file);
    if (!isWritten)
        OUTPUT_PRINT("Failed to write the bitmap file { Path:%s }", path);
    return isWritten;
}
