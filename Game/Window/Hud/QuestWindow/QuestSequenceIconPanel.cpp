/*
 * Draws one slot of the quest row and fills its card. The slot keeps only its position: on each
 * call it asks its owner for the quest index at that position and then looks the quest up in the
 * schedule, so it follows the schedule without being updated. Setup must run first, since without
 * an owner the slot has no quest and draws nothing.
 */
#include "Game/Window/Hud/QuestWindow/QuestSequenceIconPanel.h"

#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/QuestWindow/QuestSequencePanel.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardQuestRenderer.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

QuestSequenceIconPanel::QuestSequenceIconPanel()
    : ScreenPanel(kWindowName)
{
}

void QuestSequenceIconPanel::Setup(const Hud* hud_, const QuestSequencePanel* owner_, int32_t slotIndex_)
{
    hud = hud_;
    owner = owner_;
    slotIndex = slotIndex_;
}

int32_t QuestSequenceIconPanel::QuestIndex() const
{
    return owner != nullptr ? owner->QuestIndexForSlot(slotIndex) : -1;
}

Entity* QuestSequenceIconPanel::Quest() const
{
    const WorldQuests* quests = owner != nullptr ? owner->Quests() : nullptr;
    const int32_t index = QuestIndex();
    // The owner limits later slots by the match's number of quests, not by those scheduled so far.
    // With 2 quests scheduled in a match of 5, index 3 is valid for the slot but has no entity
    // yet, so the result is null.
    if (quests == nullptr || index < 0 || index >= quests->Quests().Count())
        return nullptr;
    return quests->Quests().GetAt(index);
}

void QuestSequenceIconPanel::OnRender(const WindowRenderContext& context)
{
    if (context.painter == nullptr || owner == nullptr)
        return;
    const QuestSequenceSlotDef& look = owner->GetSlotDef();
    const float scale = LayoutScale();
    const int32_t state = static_cast<int32_t>(BrushState::Normal);
    Painter& painter = *context.painter;
    painter.PaintBrush(PaintBrush(Area(), look.underlay.GetBrush(), state, scale));
    // An empty slot gets its own overlay over the shared underlay and skips both the icon and the
    // normal overlay.
    if (Quest() == nullptr)
    {
        painter.PaintBrush(PaintBrush(Area(), look.emptyQuestOverlay.GetBrush(), state, scale));
        return;
    }
    // A non-null quest proves that the owner has a schedule and that the index lies inside it, so
    // neither is checked again.
    const BrushId* icon = owner->Quests()->QuestStateIcon(QuestIndex());
    if (icon != nullptr && look.iconLayout.isValid)
        painter.PaintBrush(PaintBrush(look.iconLayout.CalculateArea(Area(), scale), icon->GetBrush(), state, scale));
    // Painted last so that the frame lies over the icon.
    painter.PaintBrush(PaintBrush(Area(), look.overlay.GetBrush(), state, scale));
}

void QuestSequenceIconPanel::OnRenderAfterChildren(const WindowRenderContext& context)
{
    // A non-null quest also implies a non-null owner, which the lines below rely on.
    Entity* quest = Quest();
    if (context.painter == nullptr || quest == nullptr)
        return;
    const WorldQuests& quests = *owner->Quests();
    // The pulse needs a running quest that is this slot's entity and also stands at the schedule's
    // current index. Between quests there is no active quest, so no slot pulses even though one
    // still shows the current index.
    if (quests.ActiveQuest() == nullptr || quests.ActiveQuest() != quest || QuestIndex() != quests.CurrentQuestIndex())
        return;
    const QuestSequenceSlotDef& look = owner->GetSlotDef();
    if (!look.activeOverlayLayout.isValid)
        return;
    const float scale = LayoutScale();
    // The frame is chosen by real time, so the slot keeps no animation state.
    context.painter->PaintBrush(PaintBrush(look.activeOverlayLayout.CalculateArea(Area(), scale),
                                           look.activeOverlay.GetFrameBrush(RealTime::GetSeconds()),
                                           static_cast<int32_t>(BrushState::Normal), scale));
}

void QuestSequenceIconPanel::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    WorldClient* client = hud != nullptr ? hud->GetWorldClient() : nullptr;
    // A missing client world is reported, while an empty slot below just leaves the card unfilled.
    if (!ASSERT_AS(client != nullptr && client->GetWorld() != nullptr, "worldClient != NULL"))
        return;
    Entity* quest = Quest();
    if (quest == nullptr)
        return;
    card.SetAnchor(GameInfoCardAnchorType::Bottom, Area());
    GameInfoCardQuestRenderer renderer(card.GetRenderer());
    renderer.quest = quest;
    renderer.questIndex = QuestIndex();
    renderer.RenderQuest();
}
