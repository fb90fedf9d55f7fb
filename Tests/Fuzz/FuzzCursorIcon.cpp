/*
 * Runs the icon reader on the raw input and checks whichever outcome it reports.
 */
#include "Fuzz/FuzzCursorIcon.h"

#include "CorePlatform/Sdl/SdlCursor.h"
#include "Fuzz/FuzzCheck.h"

#include <cstring>
#include <vector>

void FuzzCursorIcon(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    std::vector<uint32_t> pixels;
    // Starts empty, so a failure that sets no reason fails the length check below.
    const char* error = "";
    if (!SdlCursor::MakeIconPixels(data, size, pixels, error))
    {
        FUZZ_CHECK(error != nullptr && std::strlen(error) > 0);
        return;
    }
    FUZZ_CHECK(pixels.size() == size_t(SdlCursor::kIconSide) * size_t(SdlCursor::kIconSide));
    for (uint32_t pixel : pixels)
        FUZZ_CHECK(pixel != SdlCursor::kColorKey);
}
