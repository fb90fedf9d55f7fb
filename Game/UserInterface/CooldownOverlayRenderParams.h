// One drawing of a cooldown overlay, filled by its caller: the target rectangle, the scales and
// alpha, the sweep's direction, the look (not owned), whether the text shows and the name of the
// paint batch it is drawn through.
#pragma once

#include "Core/Math/Rect.h"

class CooldownOverlayRenderData;

struct CooldownOverlayRenderParams
{
    // renderData outlives the record; batchName is not copied: pass a literal.
    CooldownOverlayRenderParams(const Rect& _area, CooldownOverlayRenderData& _renderData, const char* _batchName)
        : area(_area)
        , renderData(&_renderData)
        , batchName(_batchName)
    {
    }

    Rect area;
    float layoutScale = 1.0f;
    float textScale = 1.0f;
    float alpha = 1.0f;
    bool sweepCounterClockwise = true;
    // Its font looks itself up as it draws.
    CooldownOverlayRenderData* renderData = nullptr;
    bool showText = true;
    const char* batchName = nullptr;
};
