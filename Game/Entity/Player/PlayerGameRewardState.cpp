/*
 * Keeps the reward points a player brings into a match and earns from it, together with the reward
 * good, and judges whether the player may earn at all. GetEligibility reads the player's seat and
 * changes nothing; GiveRewardPoints stores the win or loss share and the over-time share, and
 * GetTotalRewardPoints adds them up under a cap. Each method that writes a count or the good marks
 * pointsSum afterwards, because GetChecksum answers from that kept sum and would otherwise give a
 * stale value.
 */
#include "Game/Entity/Player/PlayerGameRewardState.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/ServiceRecords/GameRewardInfo.h"
#include "Game/World/PlayerSlots/PlayerSlot.h"
#include "Game/World/World.h"

#include <algorithm>

PlayerGameRewardState::PlayerGameRewardState(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(PlayerGameRewardState)

template <typename Io>
void PlayerGameRewardState::Visit(Io& io)
{
    io.Int("initialRewardPoints", initialRewardPoints);
    io.Int("rewardPointsFromWin", rewardPointsFromWin);
    io.Int("rewardPointsFromLoss", rewardPointsFromLoss);
    io.Int("rewardPointsOverTime", rewardPointsOverTime);
    io.Object("reward", reward);
    // Visit serves reading and writing alike, so the mark is set after a write too, although the
    // fields are then unchanged.
    pointsSum.MarkChanged();
}

void PlayerGameRewardState::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(pointsSum.Get([this] {
        int32_t rewardChecksum = 0;
        reward.GetChecksum(rewardChecksum);
        // Added as unsigned, where overflow wraps; a signed overflow would be undefined behaviour.
        return static_cast<uint32_t>(initialRewardPoints) + static_cast<uint32_t>(rewardPointsFromWin) +
               static_cast<uint32_t>(rewardPointsFromLoss) + static_cast<uint32_t>(rewardPointsOverTime) +
               static_cast<uint32_t>(rewardChecksum);
    }));
}

void PlayerGameRewardState::SetInitialRewardPoints(int32_t points)
{
    ASSERT_AS(initialRewardPoints == 0, "_initialRewardPoints == 0");
    ASSERT_AS(points >= 0, "initialRewardPoints >= 0");
    initialRewardPoints = points;
    pointsSum.MarkChanged();
}

PlayerGameRewardEligibility PlayerGameRewardState::GetEligibility(const Qor::GameRewardInfo& settings,
                                                                  float matchSeconds) const
{
    // The settings come before the seat: a match without win points gives nobody anything,
    // whatever the loss or over-time points say.
    if (settings.rewardPointsFromWin == 0)
        return PlayerGameRewardEligibility::NoGameHasNoRewardPoints;
    const World& world = *thisEntity->World();
    const PlayerSlot& seat = world.GetPlayerSlots().Slot(thisEntity->IPlayer()->playerIndex);
    if (seat.IsOccupiedWithAi())
        return PlayerGameRewardEligibility::NoIsAi;
    // The human seat's details are read from here on, so the AI seat has to be ruled out first.
    ASSERT(seat.IsOccupiedWithHuman());
    if (seat._coreState.humanServerDetails.warningLevel > 0)
        return PlayerGameRewardEligibility::NoHasWarningLevel;
    if (seat._humanPlayState.isAfk)
        return PlayerGameRewardEligibility::NoIsAfk;
    if (seat._humanPlayState.quitGameReason != QuitGameReason::Invalid)
        return PlayerGameRewardEligibility::NoQuitGame;
    // The minimum itself is long enough: with a minimum of 300, a match of 300 seconds gives Yes
    // and one of 299 is too short.
    if (static_cast<float>(settings.minGameDuration) <= matchSeconds)
        return PlayerGameRewardEligibility::Yes;
    return PlayerGameRewardEligibility::NoGameDurationTooShort;
}

void PlayerGameRewardState::GiveRewardPoints(bool won, float matchSeconds, const Qor::GameRewardInfo& settings)
{
    if (won)
        rewardPointsFromWin = settings.rewardPointsFromWin;
    else
        rewardPointsFromLoss = settings.rewardPointsFromLoss;
    const int32_t span = settings.maxGameDuration - settings.minGameDuration;
    // Guards the division below; when the maximum is not above the minimum, the over-time points
    // keep their value.
    if (span > 0)
    {
        // With a minimum of 600, a maximum of 1800 and 50 points to earn, 1200 seconds give a
        // fraction of 0.5 and 25 points; 2400 seconds give 1.5 and 75, which the minimum below
        // cuts to 50.
        const float fraction = (matchSeconds - static_cast<float>(settings.minGameDuration)) / static_cast<float>(span);
        const int32_t points = static_cast<int32_t>(fraction * static_cast<float>(settings.rewardPointsFromOverTime));
        rewardPointsOverTime = std::min(settings.rewardPointsFromOverTime, points);
    }
    pointsSum.MarkChanged();
    OUTPUT_PRINT("Player GiveRewardPoints { Player:%d , FromWin:%d , FromLoss:%d , OverTime:%d }",
                 thisEntity->IPlayer()->playerIndex, rewardPointsFromWin, rewardPointsFromLoss, rewardPointsOverTime);
}

int32_t PlayerGameRewardState::GetTotalRewardPoints() const
{
    // With 30 points brought in, 60 for the win and 50 over time, the earned 110 are cut to 100
    // and the total is 130.
    return initialRewardPoints +
           std::min(kMaxEarnedRewardPoints, rewardPointsFromWin + rewardPointsFromLoss + rewardPointsOverTime);
}

void PlayerGameRewardState::SetReward(const PlayerGameReward& good)
{
    ASSERT_AS(!reward.IsValid(), "!_reward.IsValid()");
    reward.goodType = good.goodType;
    reward.goodName = good.goodName;
    reward.quantity = good.quantity;
    pointsSum.MarkChanged();
}

void PlayerGameRewardState::CopyFrom(const PlayerGameRewardState& source)
{
    initialRewardPoints = source.initialRewardPoints;
    rewardPointsFromWin = source.rewardPointsFromWin;
    rewardPointsFromLoss = source.rewardPointsFromLoss;
    rewardPointsOverTime = source.rewardPointsOverTime;
    reward.goodType = source.reward.goodType;
    reward.goodName = source.reward.goodName;
    reward.quantity = source.reward.quantity;
    pointsSum.MarkChanged();
}
