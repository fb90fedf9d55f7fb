// A quest behaviour for tests whose answers the test sets: per-player values, the winner its next
// update declares, the reward item its finish hands out and instruction lines; it counts what it
// is told (its status panel drawings too) and keeps the last trigger, and counts the overlays it
// was asked to draw.
#pragma once

#include "Core/Math/Vector3.h"
#include "Core/String/StringId.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/QuestBehavior.h"
#include "Game/Entity/Quest/QuestMiniMapMarkers.h"

#include <cstdint>
#include <string>

class RecordingQuestBehavior : public QuestBehavior
{
public:
    explicit RecordingQuestBehavior(Entity* thisEntity = nullptr)
        : QuestBehavior(thisEntity)
    {
    }

    // The quest entity the behaviour answers for.
    void Attach(Entity* quest) { thisEntity = quest; }

    void GetChecksum(int32_t& checksum) const override { checksum = 0; }
    void Start() override { ++startCount; }
    bool Update(float) override
    {
        ++updateCount;
        if (winnerOnUpdate == -2)
            return false;
        Quest()->winningTeamIndex = winnerOnUpdate;
        return true;
    }
    // Reward on finish.
    void OnFinished() override
    {
        ++finishCount;
        if (Quest()->winningTeamIndex != -1 && !rewardItem.IsEmpty())
            Quest()->GiveRewardItemToTeam(Quest()->winningTeamIndex, rewardItem);
    }
    void Cleanup() override { ++cleanupCount; }
    QuestInstructionStates GetInstructionStates() const override
    {
        QuestInstructionStates states;
        states.primary.PushBack(QuestInstructionState::Primary(line, QuestInstructionStatusType::Active));
        return states;
    }
    bool HasPerPlayerValues() const override { return hasPerPlayerValues; }
    int32_t PerPlayerValue(int32_t playerIndex) const override
    {
        return playerIndex >= 0 && playerIndex < IQuest::kPlayerCount ? values[playerIndex] : 0;
    }
    // One neutral mark where the world begins, so that a test sees the call arrive.
    void RenderMinimap(QuestMiniMapMarkers& markers) const override
    {
        markers.RenderQuestMinimapMarker(Vector3(), QuestObjectiveType::Neutral, true, true);
    }
    void RenderMainViewOverlay(QuestPaintContext&, Entity& hero, const Rect&, float, float) const override
    {
        ++mainViewOverlayCount;
        lastOverlayUnit = &hero;
    }
    void RenderUnitQuestOverlay(QuestPaintContext&, Entity& unit, float) const override
    {
        ++unitOverlayCount;
        lastOverlayUnit = &unit;
    }
    void RenderStatusPanel(QuestStatusDrawing&, Painter&) const override { ++statusPanelRenderCount; }
    void OnTrigger(const char* label, Entity* target, const WorldActionParams&, float value) override
    {
        ++triggerCount;
        lastTriggerLabel = label;
        lastTriggerTarget = target;
        lastTriggerValue = value;
    }

    // -2: the update goes on; otherwise the winner (-1 for none) and the update finishes.
    int32_t winnerOnUpdate = -2;
    EntityDefId rewardItem;
    StringId line;
    bool hasPerPlayerValues = true;
    int32_t values[IQuest::kPlayerCount] = {};
    int32_t startCount = 0;
    int32_t updateCount = 0;
    int32_t finishCount = 0;
    int32_t cleanupCount = 0;
    int32_t triggerCount = 0;
    mutable int32_t statusPanelRenderCount = 0;
    std::string lastTriggerLabel;
    Entity* lastTriggerTarget = nullptr;
    float lastTriggerValue = 0.0f;
    // The drawing calls that reached it, and the unit of the last overlay.
    mutable int32_t mainViewOverlayCount = 0;
    mutable int32_t unitOverlayCount = 0;
    mutable Entity* lastOverlayUnit = nullptr;
};
