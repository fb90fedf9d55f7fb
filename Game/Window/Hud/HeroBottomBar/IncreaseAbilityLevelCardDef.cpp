/*
 * Names the two text keys once, in Visit, so that reading and writing use the same list.
 */
#include "Game/Window/Hud/HeroBottomBar/IncreaseAbilityLevelCardDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(IncreaseAbilityLevelCardDef)

template <typename Io>
void IncreaseAbilityLevelCardDef::Visit(Io& io)
{
    io.Field("titleFormat", titleFormat);
    io.Field("maxLevelDescription", maxLevelDescription);
}
