/*
 * Keeps the switches that decide who plays a seat's hero, beside the hero bot they steer. Missions
 * are accepted only while the hero AI switch is on, so turning it off tells the bot first and
 * stores the value afterwards. Mission calls that pass the checks end in the bot, which holds the
 * mission.
 */
#include "Game/Entity/Player/PlayerAi.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/World.h"

PlayerAi::PlayerAi(Entity* thisEntity)
    : thisEntity(thisEntity)
    , heroAi2(thisEntity)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(PlayerAi)

template <typename Io>
void PlayerAi::Visit(Io& io)
{
    io.Object("heroAi2", heroAi2);
    io.Bool("heroAiEnabled", heroAiEnabled);
    io.Bool("heroDisconnectedAiEnabled", heroDisconnectedAiEnabled);
    io.Bool("unitAiEnabled", unitAiEnabled);
}

void PlayerAi::GetChecksum(int32_t& checksum) const
{
    // The sum runs unsigned so that it may wrap. A bot checksum of 100 with the disconnected and
    // unit switches on gives 102.
    int32_t bot = 0;
    heroAi2.GetChecksum(bot);
    uint32_t sum = static_cast<uint32_t>(bot);
    sum += heroAiEnabled ? 1u : 0u;
    sum += heroDisconnectedAiEnabled ? 1u : 0u;
    sum += unitAiEnabled ? 1u : 0u;
    checksum = static_cast<int32_t>(sum);
}

void PlayerAi::SetHeroAiEnabled(bool enabled)
{
    // Before the switch goes off: letting the hero go changes the player's mission, which only a
    // computer-played hero has.
    Entity* hero =
        thisEntity != nullptr && thisEntity->IPlayer() != nullptr ? thisEntity->IPlayer()->avatar.Hero() : nullptr;
    if (!enabled && hero != nullptr)
        heroAi2.OnHeroAiDisabled(*hero);
    heroAiEnabled = enabled;
    // With both switches on the condition inside is false, so the clash is reported; the value
    // stored above stays.
    if (enabled && heroDisconnectedAiEnabled)
        ASSERT(!heroAiEnabled || !heroDisconnectedAiEnabled);
}

void PlayerAi::SetHeroDisconnectedAiEnabled(bool enabled)
{
    // World and player may be missing here; the log line then shows tick 0 or index -1.
    const World* world = thisEntity != nullptr ? thisEntity->World() : nullptr;
    const IPlayer* player = thisEntity != nullptr ? thisEntity->IPlayer() : nullptr;
    OUTPUT_PRINT("PlayerAi::SetHeroDisconnectedAiEnabled { tick:%d , playerIndex:%d , enabled:%s }",
                 world != nullptr ? world->GetTick() : 0, player != nullptr ? player->playerIndex : -1,
                 enabled ? "true" : "false");
    heroDisconnectedAiEnabled = enabled;
    if (heroAiEnabled && enabled)
        ASSERT(!heroAiEnabled || !heroDisconnectedAiEnabled);
}

void PlayerAi::SetMission(Entity* mission)
{
    const IPlayer* player = thisEntity != nullptr ? thisEntity->IPlayer() : nullptr;
    // A null mission passes the same checks, so a mission can be cleared here only while the hero
    // AI is still on.
    if (!ASSERT_AS(player != nullptr && player->avatar.Hero() != nullptr,
                   "thisEntity->IPlayer()->avatar.Hero() != NULL"))
        return;
    if (!ASSERT(heroAiEnabled))
        return;
    heroAi2.SetMission(mission);
}

void PlayerAi::SetMissionObjective(Entity* mission, const MissionObjective& objective)
{
    // Goes straight to the bot, without the hero and switch checks of SetMission.
    heroAi2.SetMissionObjective(mission, objective);
}
