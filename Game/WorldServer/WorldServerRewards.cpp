/*
 * Settles the end of a game in steps that pass their results on through each player's
 * gameRewardState. Points are given first, because GivePlayersRewards picks its candidates by
 * their total points, and the states are sent last so that they carry both points and rewards. The
 * steps reach players through FindPlayer and skip an index without one. Nothing here remembers
 * that a step has run, so each call does its work again.
 */
#include "Game/WorldServer/WorldServerRewards.h"

#include "Core/Math/RandomStream.h"
#include "Core/Type/FixedVector.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Network/Packets/ChangePlayerGameRewardStatePacket.h"
#include "Game/Network/Packets/PacketLogLine.h"
#include "Game/Qor/QorRewardPicker.h"
#include "Game/World/PlayerSlots/PlayerSlot.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldPlayers.h"
#include "Game/WorldServer/WorldServer.h"

#include <algorithm>
#include <cinttypes>

WorldServerRewards::WorldServerRewards(WorldServer& owner)
    : owner(owner)
{
}

// 5000 stays 5000 and -1 becomes 2147483647. Both 0 and the lowest int32_t have no low bits set
// and become 1.
int32_t WorldServerRewards::MakeSeed(int32_t milliseconds)
{
    if (milliseconds > 0)
        return milliseconds;
    const int32_t low = static_cast<int32_t>(static_cast<uint32_t>(milliseconds) & 0x7fffffffu);
    return low == 0 ? 1 : low;
}

// A player is returned only if it also has its IPlayer part, so callers use IPlayer() without a
// check of their own.
Entity* WorldServerRewards::FindPlayer(int32_t playerIndex)
{
    World* world = owner.GetWorld();
    if (world == nullptr || !world->IsStateValid())
        return nullptr;
    Entity* player = world->Players().GetPlayer(playerIndex);
    return player != nullptr && player->IPlayer() != nullptr ? player : nullptr;
}

// Reports a failed assertion when the game is not over, so it is no query to poll with. A true
// result also proves that the world exists, which the callers rely on.
bool WorldServerRewards::IsGameOver()
{
    World* world = owner.GetWorld();
    return ASSERT_AS(world != NULL && world->GetGameOver().IsGameOver(), "isGameOver");
}

void WorldServerRewards::AddBountyPointChanges()
{
    if (!IsGameOver())
        return;
    const PlayerSlots& slots = owner.GetPlayerSlots();
    const int32_t winningTeamIndex = owner.GetWorld()->GetGameOver().GetWinningTeamIndex();
    const int32_t matchType = static_cast<int32_t>(owner.GetSetupParams().MatchType);
    // Bounded by the slots as well, since Slot(i) is read for each player found.
    for (int32_t i = 0; i < std::min(kMaxPlayerCount, slots.Count()); ++i)
    {
        Entity* player = FindPlayer(i);
        if (player == nullptr || !slots.Slot(i).IsOccupiedWithHuman())
            continue;
        IPlayer& iPlayer = *player->IPlayer();
        iPlayer.bountyPointChanges.AddMatchWinChanges(iPlayer.teamIndex == winningTeamIndex, matchType);
    }
}

void WorldServerRewards::GivePlayersRewardPoints()
{
    if (!IsGameOver())
        return;
    const World& world = *owner.GetWorld();
    const Qor::GameRewardInfo& settings = owner.GetSetupParams().GameRewardInfo;
    const float matchSeconds = world.GetTimeSeconds();
    const int32_t winningTeamIndex = world.GetGameOver().GetWinningTeamIndex();
    for (int32_t i = 0; i < kMaxPlayerCount; ++i)
    {
        Entity* player = FindPlayer(i);
        if (player == nullptr)
            continue;
        IPlayer& iPlayer = *player->IPlayer();
        // Judged for each player on its own, so one who is not eligible costs the others nothing.
        const PlayerGameRewardEligibility eligibility = iPlayer.gameRewardState.GetEligibility(settings, matchSeconds);
        if (eligibility != PlayerGameRewardEligibility::Yes)
        {
            OUTPUT_PRINT("Player not eligable for RewardPoints { Player:%d , Reason:%s }", i, ToString(eligibility));
            continue;
        }
        iPlayer.gameRewardState.GiveRewardPoints(iPlayer.teamIndex == winningTeamIndex, matchSeconds, settings);
    }
}

void WorldServerRewards::GivePlayersRewards(int32_t seed)
{
    OUTPUT_PRINT("Giving players rewards. Seed=%d", seed);
    RandomStream stream;
    // One stream serves both the shuffle and the picks, so an extra draw anywhere shifts every
    // later result for the same seed.
    stream.SetSeed(seed);
    FixedVector<int32_t, kMaxPlayerCount> candidates;
    for (int32_t i = 0; i < kMaxPlayerCount; ++i)
    {
        const Entity* player = FindPlayer(i);
        // Strictly more: a single match's earned points, capped at the threshold itself, never
        // make a candidate alone.
        if (player != nullptr && player->IPlayer()->gameRewardState.GetTotalRewardPoints() > kCandidateRewardPoints)
            candidates.PushBack(i);
    }
    // The limits below are used up in this order; unshuffled, the lowest player indexes would
    // always have first claim on the chests.
    const FixedVector<int32_t, kMaxPlayerCount> shuffled = candidates.Shuffled(stream);
    const PlayerSlots& slots = owner.GetPlayerSlots();
    const GoodRewardsDef& table = g_worldConst->goodRewards;
    int32_t chestsLeft = kMaxChestRewards;
    int32_t lowRarityLeft = kMaxLowRarityRewards;
    for (int32_t playerIndex : shuffled)
    {
        if (!ASSERT(playerIndex < slots.Count()))
            continue;
        const PlayerSlot& slot = slots.Slot(playerIndex);
        ASSERT_AS(slot.IsOccupiedWithHuman(), "IsOccupiedWithHuman()");
        // A chest needs both one left in this game and the slot's own permission. After two chests
        // the third candidate gets false here whatever its slot says.
        const bool canBeRewardedChest = chestsLeft > 0 && slot._coreState.humanServerDetails.canBeRewardedChest;
        const bool canBeRewardedJunk = lowRarityLeft > 0;
        OUTPUT_PRINT("PickingPlayerGameReward { PlayerIndex:%d , AccountId:%" PRId64
                     " , canBeRewardedChest:%s , canBeRewardedJunk:%s , onlyBeRewardedJunk:%s }",
                     playerIndex, slot._coreState._humanDetails.accountId, LogBoolText(canBeRewardedChest),
                     LogBoolText(canBeRewardedJunk), LogBoolText(false));
        const PlayerGameReward pickedReward =
            QorRewardPicker::PickReward(table, stream, canBeRewardedChest, canBeRewardedJunk);
        // An invalid pick leaves the player without a reward and both limits as they were.
        if (!ASSERT(pickedReward.IsValid()))
            continue;
        Entity* player = FindPlayer(playerIndex);
        if (!ASSERT(player != NULL))
            continue;
        player->IPlayer()->gameRewardState.SetReward(pickedReward);
        const Qor::GoodType goodType = static_cast<Qor::GoodType>(pickedReward.goodType);
        // The limits fall by what was picked, not by what was allowed. They are counted apart, so
        // a chest of rarity 0 lowers both; a good not found in the table does not count as low
        // rarity.
        if (goodType == Qor::GoodType::Chest)
            --chestsLeft;
        const GoodDef* good = g_worldConst->goods.FindGood(goodType, pickedReward.goodName.GetBuffer());
        if (good != nullptr && good->rarity == 0)
            --lowRarityLeft;
    }
}

void WorldServerRewards::SendPlayerGameRewardStates()
{
    WorldServerNetwork& network = owner.GetNetwork();
    // Declared before the loop so that the states of all players are queued within one scope.
    const WorldServerNetwork::QueueingScope queueing(network);
    const int32_t slotCount = std::min(kMaxPlayerCount, owner.GetPlayerSlots().Count());
    for (int32_t i = 0; i < slotCount; ++i)
    {
        const Entity* player = FindPlayer(i);
        if (player == nullptr)
            continue;
        // One packet for each player found, sent to everyone: ten players make ten packets,
        // including those of players who got no reward.
        ChangePlayerGameRewardStatePacket packet;
        packet.playerIndex = i;
        packet.state.CopyFrom(player->IPlayer()->gameRewardState);
        network.QueuePacketToAll(packet);
    }
}
