// One locked level of a texture's memory copy, for pixel writes (stands in for D3D9Surface). The
// bytes belong to the texture; the surface only points into them between Lock and Unlock.
#pragma once

#include "Core/Utility/Output.h"

#include <cstdint>

class GlSurface
{
public:
    GlSurface() = default;
    // Unlocked by now (reported otherwise).
    ~GlSurface();
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    // Locks width x height pixels of bytesPerPixel bytes, rows pitch bytes apart, at bits. Locking a
    // locked surface is reported and changes nothing.
    void Lock(uint8_t* bits, int32_t width, int32_t height, int32_t pitch, int32_t bytesPerPixel);
    void Unlock();
    bool IsLocked() const { return isLocked; }
    int32_t Width() const { return width; }
    int32_t Height() const { return height; }

    // The pixel (x, y) counted from the top-left; null, reported, for one off the surface, another
    // pixel size or an unlocked surface.
    template <typename DataT>
    DataT* PixelAt(int32_t x, int32_t y)
    {
        if (!ASSERT_AS(formatSizeInBytes == int32_t(sizeof(DataT)), "formatSizeInBytes == sizeof(DataT)") ||
            !ASSERT_AS(x >= 0 && x < width, "x >= 0 && x < desc.Width") ||
            !ASSERT_AS(y >= 0 && y < height, "y >= 0 && y < desc.Height") || !ASSERT(isLocked))
            return nullptr;
        return reinterpret_cast<DataT*>(bits + int64_t(y) * pitch + int64_t(x) * formatSizeInBytes);
    }

    // Every pixel, row by row.
    template <typename DataT>
    void Fill(const DataT& value)
    {
        if (!ASSERT(isLocked) ||
            !ASSERT_AS(formatSizeInBytes == int32_t(sizeof(DataT)), "formatSizeInBytes == sizeof(DataT)"))
            return;
        for (int32_t y = 0; y < height; ++y)
        {
            DataT* row = reinterpret_cast<DataT*>(bits + int64_t(y) * pitch);
            for (int32_t x = 0; x < width; ++x)
                row[x] = value;
        }
    }

private:
    uint8_t* bits = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t pitch = 0;
    int32_t formatSizeInBytes = 0;
    bool isLocked = false;
};
