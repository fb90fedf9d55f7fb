// Critters of up to two kinds keep appearing at their shuffled spawn positions; a hero whose
// player is credited with a kill receives food. Each side has a young gryphon at its drop-off
// point: a hero capturing the own gryphon delivers all the food it carries, for gold and
// experience, and the gryphon grows with the side's delivered food, turning into its grown form
// past the transition threshold. The first side to deliver the completion threshold wins a reward
// gryphon that marches with its creep waves.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Quest/QuestBehavior.h"
#include "Game/Entity/Quest/QuestItemUnitWatcher.h"
#include "Game/Entity/Quest/RaiseGryphonCritterSpawnState.h"
#include "Game/Entity/Quest/RaiseGryphonQuestDef.h"
#include "Game/Entity/Quest/RaiseGryphonTeamState.h"

#include <cstdint>

class Basis;

class RaiseGryphonQuest : public QuestBehavior
{
public:
    static constexpr int32_t kTeamCount = RaiseGryphonQuestDef::kTeamCount;

    explicit RaiseGryphonQuest(Entity* thisEntity);
    // Critters, gryphons or food still held are reported.
    ~RaiseGryphonQuest() override;

    // "critterSpawnStateCount" (at most 2) and each "critterSpawnState", "teamStateCount"
    // (exactly 2) and each "teamState", "foodWatcher".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    void Start() override;
    // Whether a side has won; else each critter kind may spawn one more.
    bool Update(float dt) override;
    void OnFinished() override;
    void Cleanup() override;
    QuestInstructionStates GetInstructionStates() const override;
    void RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const override;
    void RenderMainViewOverlay(QuestPaintContext& context, Entity& hero, const Rect& area, float layoutScale,
                               float textScale) const override;
    void RenderUnitQuestOverlay(QuestPaintContext& context, Entity& unit, float scale) const override;
    void RenderMinimap(QuestMiniMapMarkers& markers) const override;
    bool HasTeamSummaryValues() const override { return true; }
    // The format with the side's delivered food, then the food its players carry.
    void TeamSummaryValueText(ValueText& text, int32_t teamIndex) const override;
    bool HasPerPlayerValues() const override { return true; }
    // The food the player carries.
    int32_t PerPlayerValue(int32_t playerIndex) const override;
    void PerPlayerValueText(ValueText& text, int32_t playerIndex) const override { CountText(text, playerIndex); }
    const BrushId* PerPlayerValueIcon() const override;
    bool HasParticipantUI() const override { return true; }
    bool IsParticipant(int32_t playerIndex) const override;
    QuestRewardItems GetRewardItems() const override;
    void OnUnitCreated(Entity& unit) override;
    void OnUnitKilled(Entity& killed, Entity* killer, Entity* killingPlayer, Entity* creditedPlayer) override;
    void OnUnitReleased(Entity& unit) override;
    void OnItemCreated(Entity& item) override;
    void OnItemReleased(Entity& item) override;
    void OnUnitCaptured(Entity& captured, Entity& capturer, int32_t previousTeamIndex) override;

    // The food the players seated in the side carry together.
    int32_t TeamFoodCount(int32_t teamIndex) const;
    // The size the side's gryphon has for its delivered food.
    float GryphonSize(int32_t teamIndex) const;

    FixedVector<RaiseGryphonCritterSpawnState, RaiseGryphonQuestDef::kMaxCritterDefCount> critterSpawnState;
    FixedArray<RaiseGryphonTeamState, kTeamCount> teamState;
    QuestItemUnitWatcher foodWatcher;

private:
    const RaiseGryphonQuestDef& Def() const;
    // The positions of the kind's point group on the ground, in a shuffled order.
    void FillSpawnPositions(RaiseGryphonCritterSpawnState& state, const RaiseGryphonCritterDef& critterDef);
    // The initial critters of the kind, or one more when its time has come; none while the most
    // allowed live.
    void SpawnCritters(RaiseGryphonCritterSpawnState& state, const RaiseGryphonCritterDef& critterDef, bool isInitial);
    // A gryphon of the definition for the side at the quest's level with its quest overlay, given
    // its resize buff; null without a world or a unit definition.
    Entity* CreateGryphon(const EntityDefId& defId, const Basis& basis, int32_t teamIndex) const;
    // The float value of the side's gryphon's resize buff; a gryphon without the buff is reported.
    void SetGryphonSize(int32_t teamIndex, float size) const;
    // The food the active player carries; 0 on a world without a client.
    int32_t ActivePlayerFood() const;
    // The most food one item holds; -1 for no maximum.
    int32_t MaxFoodCount() const;
    // The unit is no longer a gryphon or a watched food unit of the quest.
    void ForgetUnit(const Entity& unit);
    // The winning side's reward gryphon at its landing point, or at its gryphon without one, in a
    // wave of its own.
    void LandRewardGryphon(int32_t teamIndex);

    template <typename Io>
    void Visit(Io& io);
};
