/*
 * Archives the layouts and brushes of a hero's overlay and picks the brush that fits the hero's
 * side. One Visit serves both reading and writing, so the two cannot drift apart in labels or
 * order. Both brush getters go through ChooseBrush and differ only in the three brushes they hand
 * it.
 */
#include "Game/Render/MainViewHeroOverlayData.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Fields>
void MainViewHeroOverlayData::Visit(Fields fields)
{
    fields.Point("referenceAreaSize", referenceAreaSize);
    fields.Object("playerNameLayout", playerNameLayout);
    fields.Object("underlayOutlineLayout", underlayOutlineLayout);
    fields.Field("activePlayerUnderlayOutline", activePlayerUnderlayOutline);
    fields.Field("alliedPlayerUnderlayOutline", alliedPlayerUnderlayOutline);
    fields.Field("enemyPlayerUnderlayOutline", enemyPlayerUnderlayOutline);
    fields.Object("underlayLayout", underlayLayout);
    fields.Field("activePlayerUnderlay", activePlayerUnderlay);
    fields.Field("alliedPlayerUnderlay", alliedPlayerUnderlay);
    fields.Field("enemyPlayerUnderlay", enemyPlayerUnderlay);
    fields.Object("healthBarLayout", healthBarLayout);
    // The only part of variable length: a count, then that many layouts, so it decides where the
    // labels after it begin.
    fields.List("abilityResourceBarLayoutCount", "layout", abilityResourceBarLayouts, false);
    fields.Object("captureBarLayout", captureBarLayout);
    fields.Object("levelTextLayout", levelTextLayout);
    fields.Object("targetHeroIconLayout", targetHeroIconLayout);
}

DEFINE_READ_WRITE_THROUGH_VISIT(MainViewHeroOverlayData)

Brush* MainViewHeroOverlayData::ChooseBrush(const BrushId& active, const BrushId& allied, const BrushId& enemy,
                                            bool isAllied, bool isActivePlayer)
{
    // Tested before the side, so isAllied has no effect for the active player's own hero.
    if (isActivePlayer)
        return active.GetBrush();
    return isAllied ? allied.GetBrush() : enemy.GetBrush();
}

Brush* MainViewHeroOverlayData::GetUnderlayBrush(bool isAllied, bool isActivePlayer) const
{
    return ChooseBrush(activePlayerUnderlay, alliedPlayerUnderlay, enemyPlayerUnderlay, isAllied, isActivePlayer);
}

Brush* MainViewHeroOverlayData::GetUnderlayOutlineBrush(bool isAllied, bool isActivePlayer) const
{
    return ChooseBrush(activePlayerUnderlayOutline, alliedPlayerUnderlayOutline, enemyPlayerUnderlayOutline, isAllied,
                       isActivePlayer);
}
