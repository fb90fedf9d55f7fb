// One slot of the quest sequence ("QuestPanel"): the quest its owner places at the slot, by its
// icon for the local player's result, an empty frame where the sequence holds none, the pulse while
// the quest runs, and the quest's card. Read-only; main thread only.
#pragma once

#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class Entity;
class Hud;
class QuestSequencePanel;

class QuestSequenceIconPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "QuestPanel";

    QuestSequenceIconPanel();

    // hud, owner: outlive the slot.
    void Setup(const Hud* hud, const QuestSequencePanel* owner, int32_t slotIndex);

    // The quest index the slot shows; -1 for none.
    int32_t QuestIndex() const;
    // The scheduled quest the slot shows; null where the index is outside the schedule so far.
    Entity* Quest() const;

    void OnRender(const WindowRenderContext& context) override;
    void OnRenderAfterChildren(const WindowRenderContext& context) override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

private:
    const Hud* hud = nullptr;
    const QuestSequencePanel* owner = nullptr;
    int32_t slotIndex = 0;
};
