// The map panel's definition: the panel's keys, then where the map lies in the panel ("mapLayout"),
// the frame drawn over it ("overlayLayout", "overlay"), the marks of an aimed ability's target
// locations ("abilityTargetLocationInactive", "abilityTargetLocationActive",
// "abilityTargetLocationSize"), the size of a map event's marks ("questDataOverlaySize"), the
// camera's frustum ("frustrumBrush", "frustrumSize", "frustrumOffset") and the tint of the terrain
// picture ("backgroundColor"). Sizes and offsets are design pixels.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Point.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Color.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class MapPanelDef : public ScreenPanelDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("mapLayout", mapLayout);
        io.Object("overlayLayout", overlayLayout);
        io.Field("overlay", overlay);
        io.Field("abilityTargetLocationInactive", abilityTargetLocationInactive);
        io.Field("abilityTargetLocationActive", abilityTargetLocationActive);
        io.Point("abilityTargetLocationSize", abilityTargetLocationSize);
        io.Point("questDataOverlaySize", questDataOverlaySize);
        io.Field("frustrumBrush", frustrumBrush);
        io.Point("frustrumSize", frustrumSize);
        io.Point("frustrumOffset", frustrumOffset);
        io.Color("backgroundColor", backgroundColor);
    }

    WindowLayout mapLayout;
    WindowLayout overlayLayout;
    BrushId overlay;
    BrushId abilityTargetLocationInactive;
    BrushId abilityTargetLocationActive;
    Point abilityTargetLocationSize{0, 0};
    Point questDataOverlaySize{0, 0};
    BrushId frustrumBrush;
    Point frustrumSize{0, 0};
    Point frustrumOffset{0, 0};
    Color backgroundColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
};
