/*
 * Reads and writes the shared look through one list of keys. The card's definition is known here
 * only as an Archivable, so rows with different kinds of card can use the same class.
 */
#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelButtonSharedDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

IncreaseAbilityLevelButtonSharedDef::IncreaseAbilityLevelButtonSharedDef(Archivable& infoCardDef_)
    : infoCardDef(infoCardDef_)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(IncreaseAbilityLevelButtonSharedDef)

template <typename Io>
void IncreaseAbilityLevelButtonSharedDef::Visit(Io& io)
{
    io.Field("cannotUpgradeIcon", cannotUpgradeIcon);
    io.Field("canUpgradeIconInitialAnimation", canUpgradeIconInitialAnimation);
    io.Field("canUpgradeIconLoopingAnimation", canUpgradeIconLoopingAnimation);
    io.Object("infoCardDef", infoCardDef);
}
