// Each side's VIP waits at the side's pick-up point; the hero who picks it up carries it as an item
// and becomes the side's VIP. While the VIP is carried the side's current checkpoint is a unit to
// capture; each capture advances the side along its chain of checkpoints and earns the VIP an
// ability, and capturing the last one wins. Every winner earns a reward item, the VIP a better one.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Entity/Quest/QuestBehavior.h"
#include "Game/Entity/Quest/VIPEscortTeamState.h"

#include <cstdint>

class VIPEscortQuestDef;

class VIPEscortQuest : public QuestBehavior
{
public:
    static constexpr int32_t kTeamCount = 2;

    explicit VIPEscortQuest(Entity* thisEntity);

    // "teamStateCount" (exactly 2) and each "teamState".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    void Start() override;
    // Whether a side has captured its last checkpoint.
    bool Update(float dt) override;
    void OnFinished() override;
    void Cleanup() override;
    QuestInstructionStates GetInstructionStates() const override;
    void RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const override;
    void RenderUnitQuestOverlay(QuestPaintContext& context, Entity& unit, float scale) const override;
    void RenderMinimap(QuestMiniMapMarkers& markers) const override;
    const BrushId* ObjectiveSummaryIcon() const override;
    bool HasParticipantUI() const override { return true; }
    bool IsParticipant(int32_t playerIndex) const override;
    QuestRewardItems GetRewardItems() const override;
    void OnUnitKilled(Entity& killed, Entity* killer, Entity* killingPlayer, Entity* creditedPlayer) override;
    void OnUnitReleased(Entity& unit) override;
    void OnItemCreated(Entity& item) override;
    void OnItemReleased(Entity& item) override;
    void OnUnitPickUpFinished(Entity& hero, Entity* pickedUnit, Entity& item, bool isMore) override;
    void OnUnitCaptured(Entity& captured, Entity& capturer, int32_t previousTeamIndex) override;

    // The status panel's pips of a side: checkpoints completed, the one under way while its VIP is
    // carried, and all of them.
    void GetCheckpointPips(int32_t teamIndex, int32_t& completed, int32_t& pending, int32_t& total) const;

    FixedArray<VIPEscortTeamState, kTeamCount> teamState;

private:
    const VIPEscortQuestDef& Def() const;
    void PlaceTeam(int32_t teamIndex);
    // The capturable unit at the side's current checkpoint.
    void CreateCheckpointUnit(int32_t teamIndex);
    // The side advances past its current checkpoint, or wins on its last.
    void CompleteCheckpoint(int32_t teamIndex, Entity& capturer);
    // The active player's side; -1 without one.
    const VIPEscortTeamState* ActiveTeamState() const;

    template <typename Io>
    void Visit(Io& io);
};
