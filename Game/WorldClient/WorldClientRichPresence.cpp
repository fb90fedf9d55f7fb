/*
 * Update compares the world's game time with the next due time and, once that is reached, sends a
 * fresh record from MakePlayingInfo to Steam. The schedule advances even when g_steam is null.
 * Reset sets the due time back to 0 so that the next match starts publishing immediately.
 */
#include "Game/WorldClient/WorldClientRichPresence.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Steam/Steam.h"
#include "Game/World/Statistic/WorldStatistics.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"

WorldClientRichPresence::WorldClientRichPresence(WorldClient& client_)
    : client(client_)
{
}

void WorldClientRichPresence::Update()
{
    const World* world = client.GetWorld();
    // A tick is a hundredth of a second, so 6000 ticks are 60 seconds; without a world the time
    // counts as 0.
    const float gameTime = world != nullptr ? static_cast<float>(world->GetTick()) * 0.01f : 0.0f;
    if (gameTime < nextUpdateTime)
        return;
    // Counted from now, not from the missed due time: an update at 60.5 s puts the next at 120.5
    // s.
    nextUpdateTime = gameTime + kUpdateIntervalSeconds;
    if (g_steam != nullptr)
        g_steam->SetPlayingInfo(MakePlayingInfo());
}

SteamPlayingInfo WorldClientRichPresence::MakePlayingInfo() const
{
    SteamPlayingInfo info;
    World* world = client.GetWorld();
    if (world == nullptr)
        return info;
    if (world->IsWorldLoaded())
        info.worldGameModeId = world->GetLoadedWorldGameModeId();
    WorldClientActivePlayer& activePlayer = client.GetActivePlayer();
    const Entity* hero = activePlayer.HeroUnit();
    if (hero != nullptr && hero->Def() != nullptr)
        info.hero = hero->Def()->entityDefId.GetName();
    // Whole seconds, rounded down: tick 12345 gives 123.
    info.time = world->GetTick() / 100;
    const int32_t playerIndex = activePlayer.PlayerIndex();
    // An index of -1 means no active player, whose statistics cannot be looked up.
    if (playerIndex != -1)
    {
        const WorldStatistics& statistics = world->Statistics();
        info.kills = static_cast<int32_t>(statistics.GetPlayerValue(playerIndex, WorldStatisticType::HeroKills));
        info.assists =
            static_cast<int32_t>(statistics.GetPlayerValue(playerIndex, WorldStatisticType::HeroKillAssists));
        info.deaths = static_cast<int32_t>(statistics.GetPlayerValue(playerIndex, WorldStatisticType::HeroDeaths));
    }
    return info;
}

void WorldClientRichPresence::Reset()
{
    nextUpdateTime = 0.0f;
    if (g_steam != nullptr)
        g_steam->SetPlayingInfo(SteamPlayingInfo());
}
