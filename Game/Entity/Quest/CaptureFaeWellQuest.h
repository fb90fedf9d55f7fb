// A fae well stands at every point of a named group. Each capture counts for the capturing side,
// spends the well with an ability cast on it and rewards the capturer with another; the map's
// effects send a trigger that makes a spent well neutral again. The side whose captures reach the
// target wins.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Quest/QuestBehavior.h"

#include <cstdint>

class CaptureFaeWellQuestDef;

class CaptureFaeWellQuest : public QuestBehavior
{
public:
    static constexpr int32_t kTeamCount = 2;

    explicit CaptureFaeWellQuest(Entity* thisEntity);
    // Wells still held are reported.
    ~CaptureFaeWellQuest() override;

    // "capturePoints", then "captureCountPerTeamCount" (exactly 2) and each "captureCountPerTeam".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    // A well at each point of the group, in the group's order; a missing point is logged and
    // skipped.
    void Start() override;
    bool Update(float dt) override;
    void OnFinished() override;
    void Cleanup() override;
    QuestInstructionStates GetInstructionStates() const override;
    void RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const override;
    void RenderUnitQuestOverlay(QuestPaintContext& context, Entity& unit, float scale) const override;
    void RenderMinimap(QuestMiniMapMarkers& markers) const override;
    bool HasTeamSummaryValues() const override { return true; }
    // The side's captures in the definition's format.
    void TeamSummaryValueText(ValueText& text, int32_t teamIndex) const override;
    QuestRewardItems GetRewardItems() const override;
    void OnUnitKilled(Entity& killed, Entity* killer, Entity* killingPlayer, Entity* creditedPlayer) override;
    void OnUnitReleased(Entity& unit) override;
    void OnUnitCaptured(Entity& captured, Entity& capturer, int32_t previousTeamIndex) override;
    // The definition's reset label makes the well it names neutral.
    void OnTrigger(const char* label, Entity* unit, const WorldActionParams& params, float value) override;

    // In the order of the group's points that received one.
    EntityList capturePoints;
    FixedArray<int32_t, kTeamCount> captureCountPerTeam;

private:
    const CaptureFaeWellQuestDef& Def() const;

    template <typename Io>
    void Visit(Io& io);
};
