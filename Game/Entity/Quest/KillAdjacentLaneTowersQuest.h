// In each lane each side has a marked tower, the first still standing of the lane's labelled
// towers; the first side to destroy one of the other side's marked towers wins. The marked towers
// receive the quest's tower abilities and each side's weakest one an extra reward, which follows
// the weakest as the towers' abilities report their health. Wood imps killed for a player yield
// siege kits to that player's hero.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Quest/KillLaneTowersTeamState.h"
#include "Game/Entity/Quest/QuestBehavior.h"
#include "Game/Entity/Quest/QuestItemUnitWatcher.h"

#include <cstdint>

class KillLaneTowersQuestDef;

class KillAdjacentLaneTowersQuest : public QuestBehavior
{
public:
    static constexpr int32_t kTeamCount = 2;
    static constexpr int32_t kLaneCount = KillLaneTowersTeamState::kLaneCount;

    explicit KillAdjacentLaneTowersQuest(Entity* thisEntity);
    // Siege units, siege kits or spawners still held are reported.
    ~KillAdjacentLaneTowersQuest() override;

    // "team0State", "team1State", "winningLaneIndex", "advancedSiegeUnits",
    // "advancedSiegeKitWatcher", "woodImpCreepCampSpawners".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    void Start() override;
    // Whether a marked tower has fallen.
    bool Update(float dt) override;
    void OnFinished() override;
    void Cleanup() override;
    QuestInstructionStates GetInstructionStates() const override;
    void RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const override;
    void RenderMainViewOverlay(QuestPaintContext& context, Entity& hero, const Rect& area, float layoutScale,
                               float textScale) const override;
    // The weakest marked towers' marks animate on the program clock, so they move while the
    // world stands still.
    void RenderMinimap(QuestMiniMapMarkers& markers) const override;
    bool HasTeamSummaryValues() const override { return true; }
    // The health of the team's weakest marked tower in percent, in the definition's format; empty
    // without one.
    void TeamSummaryValueText(ValueText& text, int32_t teamIndex) const override;
    bool HasPerPlayerValues() const override { return true; }
    int32_t PerPlayerValue(int32_t playerIndex) const override;
    void PerPlayerValueText(ValueText& text, int32_t playerIndex) const override { CountText(text, playerIndex); }
    const BrushId* PerPlayerValueIcon() const override;
    QuestRewardItems GetRewardItems() const override;
    // Creep camp spawners show their portrait unless they are the quest's wood-imp camps.
    bool ShowsPortraitUnit(const Entity& unit) const override;
    void OnUnitCreated(Entity& unit) override;
    void OnUnitKilled(Entity& killed, Entity* killer, Entity* killingPlayer, Entity* creditedPlayer) override;
    void OnUnitReleased(Entity& unit) override;
    void OnItemCreated(Entity& item) override;
    void OnItemReleased(Entity& item) override;
    // A marked tower that became its side's weakest takes over the reward of the weakest.
    void OnTrigger(const char* label, Entity* target, const WorldActionParams& params, float value) override;
    void OnUnitDamaged(Entity* attacker, Entity& damaged) override;

    // Null, reported, for a team other than 0 or 1.
    KillLaneTowersTeamState* TeamState(int32_t teamIndex);
    const KillLaneTowersTeamState* TeamState(int32_t teamIndex) const;
    // Null, reported, for a team other than 0 or 1 or a lane outside 0 to 2.
    KillLaneTowersLaneState* LaneState(int32_t teamIndex, int32_t laneIndex);
    // The marked tower of the team with the smallest share of its hit points, the lower lane on a
    // tie; null when no lane has one.
    Entity* WeakestLossConditionTower(int32_t teamIndex) const;

    FixedArray<KillLaneTowersTeamState, kTeamCount> teamStates;
    // The lane of the fallen marked tower; -1 before.
    int32_t winningLaneIndex = -1;
    EntityList advancedSiegeUnits;
    QuestItemUnitWatcher advancedSiegeKitWatcher;
    EntityList woodImpCreepCampSpawners;

private:
    const KillLaneTowersQuestDef& Def() const;
    // Lists the team's towers of the lane by their labels and marks the first standing one.
    void StartLane(int32_t teamIndex, const Entity& team, int32_t laneIndex);
    // The world uses the definition's ability on the tower for the team at the quest's level;
    // nothing for a definition that names none.
    void UseTowerAbility(const EntityDefId& abilityDefId, Entity& tower, int32_t teamIndex) const;
    // The lane whose marked tower of the unit's team the unit is, or -1; team is set to that team.
    int32_t MarkedLaneOf(const Entity& unit, int32_t& team) const;

    template <typename Io>
    void Visit(Io& io);
};
