// The online platform's utilities: the pictures behind image handles and whether the platform's
// overlay can be shown over the game. Main thread only.
#pragma once

#include <cstdint>

class OnlinePlatformUtils
{
public:
    virtual bool GetImageSize(int32_t imageIndex, uint32_t& width, uint32_t& height) = 0;
    // R, G, B, A bytes, row by row, into buffer (capacity bytes).
    virtual bool GetImageRGBA(int32_t imageIndex, uint8_t* buffer, int32_t capacity) = 0;
    virtual bool IsOverlayEnabled() = 0;

protected:
    ~OnlinePlatformUtils() = default;
};
