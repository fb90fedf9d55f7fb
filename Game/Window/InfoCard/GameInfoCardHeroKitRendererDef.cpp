/*
 * Reads and writes the texts, formats and icon data of the hero kit cards through one templated
 * Visit. Both directions share its keys, so a member added to the definition needs a line here to
 * be stored.
 */
#include "Game/Window/InfoCard/GameInfoCardHeroKitRendererDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Io>
void GameInfoCardHeroKitRendererDef::Visit(Io& io)
{
    // The key strings are what stored data is matched by, so changing one leaves data under the
    // old key unread.
    io.Field("heroKitTitleWithPageIndexFormat", heroKitTitleWithPageIndexFormat);
    io.Field("heroKitTitleWithNoPageIndex", heroKitTitleWithNoPageIndex);
    io.Field("gearPointsTitle", gearPointsTitle);
    io.Field("gearPointsLabel", gearPointsLabel);
    io.Field("gearPointsValueFormat", gearPointsValueFormat);
    io.Field("attributePointsTitle", attributePointsTitle);
    io.Field("attributePointsLabel", attributePointsLabel);
    io.Field("attributePointsValueFormat", attributePointsValueFormat);
    io.Field("maxGearPointsCanBeIncreasedDesc", maxGearPointsCanBeIncreasedDesc);
    io.Field("maxAttributePointsCanBeIncreasedDesc", maxAttributePointsCanBeIncreasedDesc);
    io.Field("lowLevelPlayerPointsLabel", lowLevelPlayerPointsLabel);
    io.Field("lowLevelPlayerPointsDescription", lowLevelPlayerPointsDescription);
    io.Object("heroKitQuickIconRenderData", heroKitQuickIconRenderData);
}

DEFINE_READ_WRITE_THROUGH_VISIT(GameInfoCardHeroKitRendererDef)
