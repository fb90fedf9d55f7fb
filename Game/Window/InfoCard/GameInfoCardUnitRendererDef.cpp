/*
 * Lists each stored field once in Visit, which the macro on the last line uses for both Read and
 * Write, so the two directions share keys and order; a new member needs its line here.
 */
#include "Game/Window/InfoCard/GameInfoCardUnitRendererDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Io>
void GameInfoCardUnitRendererDef::Visit(Io& io)
{
    io.Field("goldIcon", goldIcon);
    io.Field("bountyLabel", bountyLabel);
    io.Field("respawnTimeLabel", respawnTimeLabel);
    io.Field("buffRewardLabel", buffRewardLabel);
    io.Field("baitBuffRewardLabel", baitBuffRewardLabel);
    io.Field("largeMonsterTraitTag", largeMonsterTraitTag);
    io.Field("epicMonsterTraitTag", epicMonsterTraitTag);
    io.Field("beastBuffTraitTag", beastBuffTraitTag);
    io.Field("plantBuffTraitTag", plantBuffTraitTag);
}

DEFINE_READ_WRITE_THROUGH_VISIT(GameInfoCardUnitRendererDef)
