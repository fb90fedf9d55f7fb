// The look of a death summary row's damage bar: the bar panel's place and underlay, the full-length
// bar's place and underlay, a section's fill by damage type ("barBrushes": "Physical", "Magic",
// "Pure", "SelfInflicted") and the overlays over a section, plain or highlighted.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Entity/Damage/DamageEnums.h"

class DamageSummaryBarDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("panelLayout", panelLayout);
        io.Field("panelUnderlay", panelUnderlay);
        io.Object("barLayout", barLayout);
        io.Field("barUnderlay", barUnderlay);
        io.Object("barBrushes", barBrushes);
        io.Field("barOverlay", barOverlay);
        io.Field("barHighlightedOverlay", barHighlightedOverlay);
    }

    WindowLayout panelLayout;
    BrushId panelUnderlay;
    WindowLayout barLayout;
    BrushId barUnderlay;
    EnumIndexedArray<DamageType, BrushId, kDamageTypeCount> barBrushes;
    BrushId barOverlay;
    BrushId barHighlightedOverlay;
};
