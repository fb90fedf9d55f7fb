/*
 * Owns the five slots and works out which quest index each one shows, counting from the schedule's
 * current index and the slot the definition sets aside for it. The slots call back into this panel
 * for their index, the schedule and their shared look, so nothing is pushed to them when the
 * schedule moves on.
 */
#include "Game/Window/Hud/QuestWindow/QuestSequencePanel.h"

#include "Core/Utility/Output.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

QuestSequencePanel::QuestSequencePanel(const Hud* hud_)
    : ScreenPanel(kWindowName, def)
    , hud(hud_)
{
    AddChild(iconPanel);
    for (int32_t i = 0; i < kSlotCount; ++i)
    {
        slots[i].Setup(hud_, this, i);
        iconPanel.AddChild(slots[i]);
    }
}

QuestSequencePanel::~QuestSequencePanel()
{
    // The slots hang under the icon panel and the icon panel under this one. Both links are undone
    // while all these members are still alive.
    iconPanel.RemoveAllChildren();
    RemoveAllChildren();
}

const WorldQuests* QuestSequencePanel::Quests() const
{
    WorldClient* client = hud != nullptr ? hud->GetWorldClient() : nullptr;
    const World* world = client != nullptr ? client->GetWorld() : nullptr;
    return world != nullptr ? &world->Quests() : nullptr;
}

int32_t QuestSequencePanel::QuestIndexForSlot(int32_t slotIndex) const
{
    if (!ASSERT_AS(slots.IsIndexValid(slotIndex), "IsIndexValid(i)"))
        return -1;
    const WorldQuests* quests = Quests();
    if (quests == nullptr)
        return -1;
    // With current index 1, current slot 2 and a match of 3 quests, slots 0 to 4 give -1, 0, 1, 2
    // and -1: slot 0 falls before the first quest and slot 4 would be index 3, past the last.
    const int32_t current = quests->CurrentQuestIndex();
    const int32_t currentSlot = def.currentQuestPanelIndex;
    // Wide, so that a current slot far outside the five in a definition cannot overflow.
    const int64_t index = static_cast<int64_t>(current) + slotIndex - currentSlot;
    if (slotIndex < currentSlot)
        return index < -1 ? -1 : static_cast<int32_t>(index);
    if (slotIndex > currentSlot)
        return index < quests->MaxQuestCount() ? static_cast<int32_t>(index) : -1;
    return current;
}

void QuestSequencePanel::FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const
{
    if (query.Tip() == UiTipType::HudSiegeNextQuestIcon)
        query.SetHighlightArea(slots[kNextQuestTipSlot].Area(), &slots[kNextQuestTipSlot]);
}

void QuestSequencePanel::LoadBrushTextures() const
{
    GetDef().underlay.LoadBrushTextures();
    slotDef.LoadBrushTextures();
}
