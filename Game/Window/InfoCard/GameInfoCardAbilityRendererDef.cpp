/*
 * Keeps the archive names of the ability card's settings in one field list, which Read and Write
 * share.
 */
#include "Game/Window/InfoCard/GameInfoCardAbilityRendererDef.h"

#include "Game/Window/InfoCard/GameInfoCardDefFields.h"

template <typename Io>
void GameInfoCardAbilityRendererDef::Visit(Io& io)
{
    // On reading, a gap outside 0 to 15360 is reported and becomes 0.
    VisitNonNegativeInt(io, "resourceCostAndCooldownHorizontalGap", resourceCostAndCooldownHorizontalGap);
    io.Field("cooldownLabel", cooldownLabel);
    io.Field("abilityHasNoLevelDescription", abilityHasNoLevelDescription);
    io.Field("totalDamageDealtLabel", totalDamageDealtLabel);
    io.Object("damageDealtPerTypeDefs", damageDealtPerTypeDefs);
    io.Object("resourceCostDefs", resourceCostDefs);
}

DEFINE_READ_WRITE_THROUGH_VISIT(GameInfoCardAbilityRendererDef)
