/*
 * Maps each king of the hill setting to its archive name, through one Visit that serves both
 * reading and writing, so a name changed here changes for both.
 */
#include "Game/Entity/Quest/KingOfTheHillQuestDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(KingOfTheHillQuestDef)

template <typename Io>
void KingOfTheHillQuestDef::Visit(Io& io)
{
    io.Field("stayOnHillInstruction", stayOnHillInstruction);
    io.Field("assaultOverlay", assaultOverlay);
    io.Field("defendOverlay", defendOverlay);
    // Names go straight into fixed buffers, so the capacity passed must match the one they are
    // declared with.
    io.String("hillPointName", hillPointName.GetBuffer(), kNameCapacity);
    io.Field("valkrynDefId", valkrynDefId);
    io.String("stoneEyeSpawnPointGroupName", stoneEyeSpawnPointGroupName.GetBuffer(), kNameCapacity);
    io.Field("stoneEyeDefId", stoneEyeDefId);
    io.Float("hillRadius", hillRadius);
    io.Object("heroOverlayIconLayout", heroOverlayIconLayout);
    io.Field("isOnHillIcon", isOnHillIcon);
    // Entry i is the rate for a lead of i + 1.
    io.Array("perPlayerDifferencePointRateCount", "perPlayerDifferencePointRate", perPlayerDifferencePointRate);
    io.Float("pointThreshold", pointThreshold);
    io.Float("playerGoldRate", playerGoldRate);
    io.Float("playerGoldThreshold", playerGoldThreshold);
    io.Float("playerExperienceRate", playerExperienceRate);
    io.Float("playerExperienceThreshold", playerExperienceThreshold);
    io.Field("rewardItemDefId", rewardItemDefId);
}
