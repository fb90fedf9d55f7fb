/*
 * Keeps the lock state that PixelAt and Fill test before they touch the pointer; the size and
 * pitch outlive Unlock, the pointer does not.
 */
#include "CorePlatform/OpenGl/GlSurface.h"

GlSurface::~GlSurface()
{
    ASSERT(!isLocked);
}

void GlSurface::Lock(uint8_t* lockedBits, int32_t lockedWidth, int32_t lockedHeight, int32_t lockedPitch,
                     int32_t bytesPerPixel)
{
    if (!ASSERT(!isLocked) || !ASSERT(lockedBits != nullptr))
        return;
    bits = lockedBits;
    width = lockedWidth;
    height = lockedHeight;
    pitch = lockedPitch;
    formatSizeInBytes = bytesPerPixel;
    isLocked = true;
}

void GlSurface::Unlock()
{
    if (!ASSERT(isLocked))
        return;
    isLocked = false;
    bits = nullptr;
}
