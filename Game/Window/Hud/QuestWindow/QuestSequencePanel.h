// The row of five quest icons the quest window shows between quests ("QuestSequencePanel"): one
// slot, chosen by the definition, shows the quest at the schedule's current index, the slots
// before it the earlier quests and the slots after it the later ones, up to the match's number of
// quests; the others show an empty frame. Read-only; main thread only.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Window/Hud/QuestWindow/QuestSequenceIconPanel.h"
#include "Game/Window/Hud/QuestWindow/QuestSequencePanelDef.h"
#include "Game/Window/Hud/QuestWindow/QuestSequenceSlotDef.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class Hud;
class UiTipHighlightAreaQuery;
class WorldQuests;

class QuestSequencePanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "QuestSequencePanel";
    static constexpr const char* kIconPanelName = "iconPanel";
    static constexpr int32_t kSlotCount = 5;
    // The slot the next-quest tip points at.
    static constexpr int32_t kNextQuestTipSlot = 2;

    // hud: the HUD whose client is shown, outlives the panel.
    explicit QuestSequencePanel(const Hud* hud);
    ~QuestSequencePanel() override;
    QuestSequencePanel(const QuestSequencePanel&) = delete;
    QuestSequencePanel& operator=(const QuestSequencePanel&) = delete;

    // The quest index shown at the slot: -1 for none, also for a slot outside the five (reported).
    int32_t QuestIndexForSlot(int32_t slotIndex) const;
    // The client world's quest schedule; null without one.
    const WorldQuests* Quests() const;
    void FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const;
    void LoadBrushTextures() const;

    QuestSequencePanelDef& GetSequenceDef() { return def; }
    QuestSequenceSlotDef& GetSlotDef() { return slotDef; }
    const QuestSequenceSlotDef& GetSlotDef() const { return slotDef; }
    ScreenPanel& GetIconPanel() { return iconPanel; }
    QuestSequenceIconPanel& GetSlot(int32_t slotIndex) { return slots[slotIndex]; }

private:
    const Hud* hud;
    QuestSequenceSlotDef slotDef;
    ScreenPanel iconPanel{kIconPanelName};
    FixedArray<QuestSequenceIconPanel, kSlotCount> slots;
    QuestSequencePanelDef def{*this};
};
