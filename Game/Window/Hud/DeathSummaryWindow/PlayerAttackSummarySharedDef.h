// The look every row of the death summary shares ("playerAttackSummarySharedDef"): where the rows
// and their ability icons stand, the portrait and its non-player stand-ins, the killer mark, the
// ability icons' underlay and overlays, and the damage bar. "underlay" is kept with the look; no
// part of a row paints it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/DeathSummaryWindow/DamageSummaryBarDef.h"

class PlayerAttackSummarySharedDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Point("topLeftBegin", topLeftBegin);
        io.Size("size", size);
        io.Point("stride", stride);
        io.Field("underlay", underlay);
        io.Object("portraitLayout", portraitLayout);
        io.Field("portraitUnderlay", portraitUnderlay);
        io.Field("portraitOverlay", portraitOverlay);
        io.Field("structurePortrait", structurePortrait);
        io.Field("waveMinionPortrait", waveMinionPortrait);
        io.Field("neutralCreepPortrait", neutralCreepPortrait);
        io.Object("killerIconLayout", killerIconLayout);
        io.Field("killerIcon", killerIcon);
        io.Point("abilityUsedTopLeftBegin", abilityUsedTopLeftBegin);
        io.Size("abilityUsedSize", abilityUsedSize);
        io.Point("abilityUsedStride", abilityUsedStride);
        io.Field("abilityUsedUnderlay", abilityUsedUnderlay);
        io.Field("abilityUsedOverlay", abilityUsedOverlay);
        io.Field("abilityUsedHighlightedOverlay", abilityUsedHighlightedOverlay);
        io.Object("damageSummaryBar", damageSummaryBar);
    }

    Point topLeftBegin;
    Size size;
    Point stride;
    BrushId underlay;
    WindowLayout portraitLayout;
    BrushId portraitUnderlay;
    BrushId portraitOverlay;
    BrushId structurePortrait;
    BrushId waveMinionPortrait;
    BrushId neutralCreepPortrait;
    WindowLayout killerIconLayout;
    BrushId killerIcon;
    Point abilityUsedTopLeftBegin;
    Size abilityUsedSize;
    Point abilityUsedStride;
    BrushId abilityUsedUnderlay;
    BrushId abilityUsedOverlay;
    BrushId abilityUsedHighlightedOverlay;
    DamageSummaryBarDef damageSummaryBar;
};
