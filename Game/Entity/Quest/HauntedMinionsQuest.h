// A lane minion that dies may leave a ghost of no side where it fell, no sooner than an interval
// after the lane's last one and no more than a number per lane. Heroes kill the ghosts for their
// side; the side whose kills reach the target wins.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Entity/Quest/HauntedMinionsLaneState.h"
#include "Game/Entity/Quest/HauntedMinionsTeamState.h"
#include "Game/Entity/Quest/QuestBehavior.h"

#include <cstdint>

class HauntedMinionsQuestDef;

class HauntedMinionsQuest : public QuestBehavior
{
public:
    static constexpr int32_t kTeamCount = 2;
    static constexpr int32_t kLaneCount = 3;

    explicit HauntedMinionsQuest(Entity* thisEntity);
    // Ghosts still kept are reported.
    ~HauntedMinionsQuest() override;

    // "teamStateCount" (exactly 2) and each "teamState", then "laneStateCount" (exactly 3) and
    // each "laneState".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    void Start() override {}
    bool Update(float dt) override;
    void OnFinished() override;
    void Cleanup() override;
    QuestInstructionStates GetInstructionStates() const override;
    void RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const override;
    bool HasTeamSummaryValues() const override { return true; }
    // The side's kills as "%d".
    void TeamSummaryValueText(ValueText& text, int32_t teamIndex) const override;
    QuestRewardItems GetRewardItems() const override;
    // A ghost is kept by the lane it stands on.
    void OnUnitCreated(Entity& unit) override;
    // A dying lane minion may leave a ghost; a ghost killed by a player counts for its side.
    void OnUnitKilled(Entity& killed, Entity* killer, Entity* killingPlayer, Entity* creditedPlayer) override;
    void OnUnitReleased(Entity& unit) override;

    // The first lane (of team 0's paths) whose path lies within the definition's tolerance of the
    // unit; -1 for none or a map without lanes. Lanes past the quest's three are not looked at.
    int32_t GetLaneIndexOfUnit(const Entity& unit) const;

    FixedArray<HauntedMinionsTeamState, kTeamCount> teamStates;
    FixedArray<HauntedMinionsLaneState, kLaneCount> laneStates;

private:
    const HauntedMinionsQuestDef& Def() const;
    void SpawnGhost(const Entity& minion);
    void CountKill(Entity* killingPlayer);

    template <typename Io>
    void Visit(Io& io);
};
