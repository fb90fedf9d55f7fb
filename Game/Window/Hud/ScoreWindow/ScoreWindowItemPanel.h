// One of a score row's eight item slots ("ItemPanel"): the underlay and overlay of the slot's kind
// (consumable, active item, plain item) around the item's icon, or the empty slot's overlay; its
// card is the item's for the row's player.
#pragma once

#include "Game/Window/Hud/ScoreWindow/ScoreWindowCell.h"

#include <cstdint>

class Entity;
class ScoreWindowItemPanelDef;

class ScoreWindowItemPanel : public ScoreWindowCell
{
public:
    ScoreWindowItemPanel();
    ~ScoreWindowItemPanel() override;

    void OnRender(const WindowRenderContext& context) override;
    Brush* UnderlayBrush() override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;

    void SetupSlot(const ScoreWindowTeamMemberPanel* row, const ScoreWindowItemPanelDef* look, int32_t index);
    // The row's player's item in this inventory slot, or null.
    Entity* Item() const;
    bool IsConsumableSlot() const;
    // Whether the item's ability names an active action.
    static bool IsActiveItem(const Entity* item);
    int32_t SlotIndex() const { return slotIndex; }

private:
    bool IsSlotIndexValid() const;

    const ScoreWindowItemPanelDef* def = nullptr;
    int32_t slotIndex = -1;
};
