// The radial sweep over a rectangle that shows how much of a cooldown (or of any progress from 0
// to 1) has passed, like a clock hand from the top centre: the swept part of the overlay's texture
// as up to eight textured triangles, two per quadrant, with a text in the middle. Buttons that
// share one paint batch add their sweeps to it; the others draw one alone.
#pragma once

#include <cstdint>

struct CooldownOverlayRenderParams;
struct PaintBatch;
struct WindowRenderContext;

class CooldownOverlay
{
public:
    static constexpr int32_t kMaxTriangleCount = 8;

    // The swept triangles as one entry of the batch, then the text (or an empty entry when the
    // data has no text or the params hide it): always two entries.
    static void AddSweep(PaintBatch& batch, const CooldownOverlayRenderParams& params, const char* text,
                         float progress);
    // The two entries of a sweep that draws nothing, for a button without a cooldown.
    static void AddEmpty(PaintBatch& batch);
    // One overlay drawn alone: a batch of the params' name with the sweep, queued on the
    // context's started painter.
    static void Render(const WindowRenderContext& context, const CooldownOverlayRenderParams& params, const char* text,
                       float progress);
};
