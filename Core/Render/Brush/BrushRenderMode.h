// How a brush fills its target rectangle. Callers pass it as a number (a paint item's mode), so it
// has no name table.
#pragma once

#include <cstdint>

enum class BrushRenderMode : int32_t
{
    Invalid = -1,
    // The state's image at its natural size, centred, overhanging a smaller target.
    Centered = 0,
    // The whole image repeated from the top-left; partial tiles are cropped.
    Tiled = 1,
    // Nine slices; the margins shrink to fit both axes.
    Stretched = 2,
    // Nine slices; the margins shrink to fit the width only.
    StretchedFitWidth = 3,
    // Nine slices; the margins shrink to fit the height only.
    StretchedFitHeight = 4,
    // Corners stretched, edges and centre tiled; the margins shrink to fit both axes.
    StretchedEdgeTiled = 5,
};
