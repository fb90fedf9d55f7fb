// One damage level of the hero damage window ("%sDamageData" of its definition): the band of hit
// sizes it takes, in percent, from the minimum (inclusive) to the maximum (exclusive), how long it
// shows at full strength, and its four corner pictures with their places in the window.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/WindowLayout.h"

class HeroDamageLevelData : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Float("minDamagePercentageThreshold", minDamagePercentageThreshold);
        io.Float("maxDamagePercentageThreshold", maxDamagePercentageThreshold);
        io.Float("fadeOutDelay", fadeOutDelay);
        io.Object("topLeftLayout", topLeftLayout);
        io.Field("topLeftBrush", topLeftBrush);
        io.Object("topRightLayout", topRightLayout);
        io.Field("topRightBrush", topRightBrush);
        io.Object("bottomLeftLayout", bottomLeftLayout);
        io.Field("bottomLeftBrush", bottomLeftBrush);
        io.Object("bottomRightLayout", bottomRightLayout);
        io.Field("bottomRightBrush", bottomRightBrush);
    }

    float minDamagePercentageThreshold = 0.0f;
    float maxDamagePercentageThreshold = 0.0f;
    float fadeOutDelay = 0.0f;
    WindowLayout topLeftLayout;
    BrushId topLeftBrush;
    WindowLayout topRightLayout;
    BrushId topRightBrush;
    WindowLayout bottomLeftLayout;
    BrushId bottomLeftBrush;
    WindowLayout bottomRightLayout;
    BrushId bottomRightBrush;
};
