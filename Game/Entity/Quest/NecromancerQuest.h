// Capture points stand in five areas of the map, one each, placed at a point drawn from the area's
// group. Each capture earns the capturing side an ability; a side that holds more points than the
// other gains energy at a rate its lead decides, never loses any, and wins at the threshold.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Quest/QuestBehavior.h"

#include <cstdint>

class NecromancerQuestDef;

class NecromancerQuest : public QuestBehavior
{
public:
    static constexpr int32_t kTeamCount = 2;

    explicit NecromancerQuest(Entity* thisEntity);
    // Points still held are reported.
    ~NecromancerQuest() override;

    // "capturePoints", then "pointsPerTeamCount" (exactly 2) and each "energyPerTeam".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    void Start() override;
    // Whether a side has won; the leading side's energy grows by dt seconds of its rate first.
    bool Update(float dt) override;
    void OnFinished() override;
    void Cleanup() override;
    QuestInstructionStates GetInstructionStates() const override;
    void RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const override;
    void RenderUnitQuestOverlay(QuestPaintContext& context, Entity& unit, float scale) const override;
    void RenderMinimap(QuestMiniMapMarkers& markers) const override;
    bool HasTeamSummaryValues() const override { return true; }
    // The side's energy rounded down, in the definition's format.
    void TeamSummaryValueText(ValueText& text, int32_t teamIndex) const override;
    QuestRewardItems GetRewardItems() const override;
    void OnUnitKilled(Entity& killed, Entity* killer, Entity* killingPlayer, Entity* creditedPlayer) override;
    void OnUnitReleased(Entity& unit) override;
    void OnUnitCaptured(Entity& captured, Entity& capturer, int32_t previousTeamIndex) override;

    // The living points held by the side.
    int32_t CountPointsOf(int32_t teamIndex) const;

    // In the order of the areas that received one.
    EntityList capturePoints;
    FixedArray<float, kTeamCount> energyPerTeam;

private:
    const NecromancerQuestDef& Def() const;
    // The group's point for the area: none for a missing or empty group, the only one without a
    // draw, else one draw of the world's random stream.
    void PlaceCapturePoint(const char* groupName);

    template <typename Io>
    void Visit(Io& io);
};
