/*
 * Ties each member of the hero cards' definition to the key it is stored under. One Visit template
 * serves both Read and Write, so a key named here once is handled alike in both directions.
 */
#include "Game/Window/InfoCard/GameInfoCardHeroRendererDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Io>
void GameInfoCardHeroRendererDef::Visit(Io& io)
{
    // The count has a key of its own beside the list's. The member is a fixed array, so a file
    // cannot lengthen it.
    io.Array("mostWinHeroTextCount", "mostWinHeroText", mostWinHeroText);
    io.Field("experienceLevelIcon", experienceLevelIcon);
    io.Field("experienceLevelTitleText", experienceLevelTitleText);
    io.Field("experienceKey", experienceKey);
    io.Field("experienceValueFormat", experienceValueFormat);
    io.Field("gamesPlayedLabel", gamesPlayedLabel);
    io.Field("gamesWonLabel", gamesWonLabel);
    io.Field("rolesSubTitle", rolesSubTitle);
    io.Field("attributeBreakdownFormat", attributeBreakdownFormat);
    io.Field("attributeBaseLabel", attributeBaseLabel);
    io.Field("attributeBonusHeader", attributeBonusHeader);
    io.Field("attributeBonusFromLevelLabel", attributeBonusFromLevelLabel);
    io.Field("attributeBonusFromItemsAndBuffsLabel", attributeBonusFromItemsAndBuffsLabel);
    io.Field("attributeHardCapLabel", attributeHardCapLabel);
    io.Field("attributeSoftCapLabel", attributeSoftCapLabel);
    io.Field("attributeLossFromCapsLabel", attributeLossFromCapsLabel);
}

DEFINE_READ_WRITE_THROUGH_VISIT(GameInfoCardHeroRendererDef)
