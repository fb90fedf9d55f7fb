// The day and night indicator's definition: the panel's keys, the place of the state image
// ("dynamicUnderlayLayout"), the images of the day and of the night ("dayUnderlayData",
// "nightUnderlayData"), the place and brush of the hand that turns once a cycle
// ("rotatingBrushLayout", "rotatingBrush") and the card's labels ("infoCardDef").
#pragma once

#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/DayNightIndicatorWindow/DayNightIndicatorInfoCardDef.h"
#include "Game/Window/Hud/DayNightIndicatorWindow/DayNightIndicatorStateData.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class DayNightIndicatorWindowDef : public ScreenPanelDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("dynamicUnderlayLayout", dynamicUnderlayLayout);
        io.Object("dayUnderlayData", dayUnderlayData);
        io.Object("nightUnderlayData", nightUnderlayData);
        io.Object("rotatingBrushLayout", rotatingBrushLayout);
        io.Field("rotatingBrush", rotatingBrush);
        io.Object("infoCardDef", infoCardDef);
    }

    WindowLayout dynamicUnderlayLayout;
    DayNightIndicatorStateData dayUnderlayData;
    DayNightIndicatorStateData nightUnderlayData;
    WindowLayout rotatingBrushLayout;
    BrushId rotatingBrush;
    DayNightIndicatorInfoCardDef infoCardDef;
};
