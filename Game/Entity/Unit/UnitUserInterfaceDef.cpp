/*
 * Reads and writes a unit's interface settings through one Visit template per type, so a single
 * field list serves both directions. The order of the calls is the order of the archive, and a
 * field that decides whether others follow is visited before them. Equality rests on the same
 * archived form, so a member left out of Visit would also drop out of the comparison.
 */
#include "Game/Entity/Unit/UnitUserInterfaceDef.h"

#include "Core/Archive/ArchivableImage.h"
#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitUserInterfaceDef::MiniMapDef)

template <typename Io>
void UnitUserInterfaceDef::MiniMapDef::Visit(Io& io)
{
    io.Enum("iconType", iconType);
    io.Point("iconSize", iconSize);
    // iconType was visited just above, so a read tests the loaded value. For a pixel box the
    // portrait members keep what they held.
    if (!HasPortraits())
        return;
    io.ListKeepingFirst("portraitCount", "portrait", portraits);
    io.Bool("hasEnemyPortraits", hasEnemyPortraits);
    if (hasEnemyPortraits)
        io.ListKeepingFirst("enemyPortraitCount", "portrait", enemyPortraits);
    // The key's spelling differs from the member's; a changed key would no longer match archives
    // written with this one.
    io.Bool("hasActivePlayerPortait", hasActivePlayerPortrait);
    if (hasActivePlayerPortrait)
        io.Field("activePlayerPortrait", activePlayerPortrait);
    if (iconType == MiniMapIconType::DynamicPortrait)
        io.Field("deadPortrait", deadPortrait);
}

DEFINE_READ_WRITE_THROUGH_VISIT(UnitUserInterfaceDef)

template <typename Io>
void UnitUserInterfaceDef::Visit(Io& io)
{
    io.Object("miniMap", miniMap);
    io.Bool("isSelectable", isSelectable);
    io.Float("selectionRadius", selectionRadius);
    io.Bool("showInfoCardOnMainViewHover", showInfoCardOnMainViewHover);
    io.Object("heroScreen", heroScreen);
    io.Object("rudizozovu", rudizozovu);
    io.Color("toolColorForBoundingBox", toolColorForBoundingBox);
    io.Float("mainViewOverlayHeightScalar", mainViewOverlayHeightScalar);
    io.Float("mainViewOverlayDepthScalar", mainViewOverlayDepthScalar);
    io.Bool("mainViewOverlayAlwaysVisible", mainViewOverlayAlwaysVisible);
    io.Bool("hasLowPickPriority", hasLowPickPriority);
    io.Float("floatingTextYOffset", floatingTextYOffset);
    io.Bool("isVisibleOnMiniMap", isVisibleOnMiniMap);
    io.Enum("mainViewHealthBarType", mainViewHealthBarType);
    io.Bool("hasDelayedBarPercentages", hasDelayedBarPercentages);
    io.Int("selectionGroupId", selectionGroupId);
    io.Field("name", name);
    io.Field("description", description);
    io.Field("shortDescription", shortDescription);
}

bool UnitUserInterfaceDef::operator==(const UnitUserInterfaceDef& rhs) const
{
    // Portraits that the icon type leaves unvisited cannot make two definitions differ.
    return HaveSameArchivedForm(const_cast<UnitUserInterfaceDef&>(*this), const_cast<UnitUserInterfaceDef&>(rhs));
}
