// What a player earns at the end of an online match: the reward points it brought into the match,
// those for the win or the loss and those earned over time, and the reward good the host
// announces. It also decides whether the player may earn anything at all.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/Entity/Player/PlayerGameReward.h"

#include <cstdint>

class Entity;
namespace Qor
{
class GameRewardInfo;
}

class PlayerGameRewardState : public Archivable, public Checksummable
{
public:
    // The most points a match itself gives; the points brought in come on top.
    static constexpr int32_t kMaxEarnedRewardPoints = 100;

    explicit PlayerGameRewardState(Entity* thisEntity);

    // "initialRewardPoints", "rewardPointsFromWin", "rewardPointsFromLoss", "rewardPointsOverTime",
    // "reward".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The four point counts plus the reward's checksum.
    void GetChecksum(int32_t& checksum) const override;
    // The kept sum GetChecksum answers, which the player gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return pointsSum; }

    // Once, when the player is created; a second time or a negative count is reported.
    void SetInitialRewardPoints(int32_t points);
    // At game over, on the host, from the player's seat: the first reason against, else Yes.
    PlayerGameRewardEligibility GetEligibility(const Qor::GameRewardInfo& settings, float matchSeconds) const;
    // The host's award to an eligible player. The over-time points are truncated toward zero and,
    // before the over-time start, negative: the caller asks the eligibility first.
    void GiveRewardPoints(bool won, float matchSeconds, const Qor::GameRewardInfo& settings);
    // The points brought in plus the earned ones, those capped at kMaxEarnedRewardPoints.
    int32_t GetTotalRewardPoints() const;
    // The host's announcement of the reward good; a good is given once (a second is reported).
    void SetReward(const PlayerGameReward& good);
    // The four point counts and the reward of source; the owner stays this state's own.
    void CopyFrom(const PlayerGameRewardState& source);

    int32_t InitialRewardPoints() const { return initialRewardPoints; }
    int32_t RewardPointsFromWin() const { return rewardPointsFromWin; }
    int32_t RewardPointsFromLoss() const { return rewardPointsFromLoss; }
    int32_t RewardPointsOverTime() const { return rewardPointsOverTime; }
    const PlayerGameReward& Reward() const { return reward; }

private:
    Entity* thisEntity;
    int32_t initialRewardPoints = 0;
    int32_t rewardPointsFromWin = 0;
    int32_t rewardPointsFromLoss = 0;
    int32_t rewardPointsOverTime = 0;
    PlayerGameReward reward;
    // Written at the player's creation and the match's end: marked there and at a read.
    PartKeptChecksum pointsSum;

    template <typename Io>
    void Visit(Io& io);
};
