// Texture files the tests write themselves: DDS images (A8R8G8B8, X8R8G8B8, DXT1, DXT3, DXT5, with
// or without a mip chain) and TGA images (24 or 32 bits, plain or run-length, either origin). Pixels
// are given as 0xAARRGGBB, rows top first. The DXT blocks are written as given (a test chooses the
// block bytes), so a decoder's reading of the layout can be checked without an encoder.
#pragma once

#include "Core/Render/RenderFormat.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace TextureFileBytes
{
// The bytes as a text, for the test data folders' writers.
inline std::string AsString(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

inline void PutU32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

inline void PutU16(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

inline int32_t ChainLevelCount(int32_t width, int32_t height)
{
    int32_t count = 1;
    for (int32_t side = std::max(width, height); side > 1; side /= 2)
        ++count;
    return count;
}

inline uint32_t LevelBytes(RenderFormat format, int32_t width, int32_t height)
{
    const uint32_t blocks = uint32_t((std::max(width, 1) + 3) / 4) * uint32_t((std::max(height, 1) + 3) / 4);
    if (format == RenderFormat::DXT1)
        return blocks * 8;
    if (format == RenderFormat::DXT3 || format == RenderFormat::DXT5)
        return blocks * 16;
    return uint32_t(std::max(width, 1)) * uint32_t(std::max(height, 1)) * 4;
}

// The 128-byte header of a DDS file; levelCount 0 writes no mip count.
inline std::vector<uint8_t> DdsHeader(RenderFormat format, int32_t width, int32_t height, int32_t levelCount)
{
    std::vector<uint8_t> out = {'D', 'D', 'S', ' '};
    const bool isCompressed =
        format == RenderFormat::DXT1 || format == RenderFormat::DXT3 || format == RenderFormat::DXT5;
    uint32_t flags = 0x1 | 0x2 | 0x4 | 0x1000 | (isCompressed ? 0x80000u : 0x8u);
    if (levelCount > 0)
        flags |= 0x20000;
    PutU32(out, 124);
    PutU32(out, flags);
    PutU32(out, uint32_t(height));
    PutU32(out, uint32_t(width));
    PutU32(out, isCompressed ? LevelBytes(format, width, height) : uint32_t(width) * 4);
    PutU32(out, 0);
    PutU32(out, uint32_t(levelCount));
    out.resize(out.size() + 44, 0);
    PutU32(out, 32);
    if (isCompressed)
    {
        PutU32(out, 0x4);
        const char* fourCc = format == RenderFormat::DXT1 ? "DXT1" : format == RenderFormat::DXT3 ? "DXT3" : "DXT5";
        out.insert(out.end(), fourCc, fourCc + 4);
        for (int i = 0; i < 5; ++i)
            PutU32(out, 0);
    }
    else
    {
        const bool hasAlpha = format == RenderFormat::A8R8G8B8;
        PutU32(out, 0x40 | (hasAlpha ? 0x1u : 0u));
        PutU32(out, 0);
        PutU32(out, 32);
        PutU32(out, 0x00FF0000);
        PutU32(out, 0x0000FF00);
        PutU32(out, 0x000000FF);
        PutU32(out, hasAlpha ? 0xFF000000 : 0);
    }
    PutU32(out, 0x1000 | (levelCount > 1 ? 0x400008u : 0u));
    for (int i = 0; i < 4; ++i)
        PutU32(out, 0);
    return out;
}

// A DDS file of levelCount levels (0: no mip count, one level) whose level k is filled with the byte
// k + 1 repeated, so a reader's choice of levels shows in the bytes.
inline std::vector<uint8_t> DdsWithMarkedLevels(RenderFormat format, int32_t width, int32_t height, int32_t levelCount)
{
    std::vector<uint8_t> out = DdsHeader(format, width, height, levelCount);
    for (int32_t level = 0; level < std::max(levelCount, 1); ++level)
        out.resize(out.size() + LevelBytes(format, width >> level, height >> level), static_cast<uint8_t>(level + 1));
    return out;
}

// A one-level 32-bit DDS file of the pixels (0xAARRGGBB, rows top first).
inline std::vector<uint8_t> DdsOfPixels(RenderFormat format, int32_t width, int32_t height,
                                        const std::vector<uint32_t>& pixels)
{
    std::vector<uint8_t> out = DdsHeader(format, width, height, 0);
    for (uint32_t pixel : pixels)
        PutU32(out, pixel);
    return out;
}

inline void PutTgaPixel(std::vector<uint8_t>& out, uint32_t argb, int32_t bits)
{
    out.push_back(static_cast<uint8_t>(argb));
    out.push_back(static_cast<uint8_t>(argb >> 8));
    out.push_back(static_cast<uint8_t>(argb >> 16));
    if (bits == 32)
        out.push_back(static_cast<uint8_t>(argb >> 24));
}

// A TGA file of the pixels; run-length packs runs of equal pixels and the rest as raw packets of up
// to 128 pixels, running across rows.
inline std::vector<uint8_t> Tga(int32_t width, int32_t height, int32_t bits, bool runLength, bool topFirst,
                                const std::vector<uint32_t>& pixels)
{
    std::vector<uint8_t> out = {0, 0, static_cast<uint8_t>(runLength ? 10 : 2), 0, 0, 0, 0, 0, 0, 0, 0, 0};
    PutU16(out, uint32_t(width));
    PutU16(out, uint32_t(height));
    out.push_back(static_cast<uint8_t>(bits));
    out.push_back(static_cast<uint8_t>((bits == 32 ? 8 : 0) | (topFirst ? 0x20 : 0)));
    std::vector<uint32_t> ordered;
    for (int32_t row = 0; row < height; ++row)
    {
        const int32_t source = topFirst ? row : height - 1 - row;
        ordered.insert(ordered.end(), pixels.begin() + source * width, pixels.begin() + (source + 1) * width);
    }
    if (!runLength)
    {
        for (uint32_t pixel : ordered)
            PutTgaPixel(out, pixel, bits);
        return out;
    }
    size_t i = 0;
    while (i < ordered.size())
    {
        size_t run = 1;
        while (i + run < ordered.size() && run < 128 && ordered[i + run] == ordered[i])
            ++run;
        if (run > 1)
        {
            out.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
            PutTgaPixel(out, ordered[i], bits);
            i += run;
            continue;
        }
        const size_t start = i;
        while (i < ordered.size() && i - start < 128 && (i + 1 >= ordered.size() || ordered[i + 1] != ordered[i]))
            ++i;
        out.push_back(static_cast<uint8_t>(i - start - 1));
        for (size_t k = start; k < i; ++k)
            PutTgaPixel(out, ordered[k], bits);
    }
    return out;
}
}
