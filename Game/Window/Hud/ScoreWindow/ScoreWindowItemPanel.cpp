/*
 * Draws one inventory slot of a score row and fills its info card. SetupSlot hands over the row,
 * the look and the slot index; from then on the item and the slot's kind are looked up through the
 * row's player on each call, and no item is stored here. UnderlayBrush and OnRender rank the kinds
 * alike, so underlay and overlay match: consumable slot, then active item, then plain.
 */
#include "Game/Window/Hud/ScoreWindow/ScoreWindowItemPanel.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowItemPanelDef.h"
#include "Game/Window/Hud/ScoreWindow/ScoreWindowTeamMemberPanel.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardItemRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"

ScoreWindowItemPanel::ScoreWindowItemPanel()
    : ScoreWindowCell("ItemPanel")
{
}

ScoreWindowItemPanel::~ScoreWindowItemPanel() = default;

void ScoreWindowItemPanel::SetupSlot(const ScoreWindowTeamMemberPanel* row, const ScoreWindowItemPanelDef* look,
                                     int32_t index)
{
    owner = row;
    def = look;
    slotIndex = index;
}

// Reports and returns false for an index outside the inventory, which includes the -1 a panel
// holds before SetupSlot.
bool ScoreWindowItemPanel::IsSlotIndexValid() const
{
    return ASSERT_AS(slotIndex >= 0 && slotIndex < PlayerItems::kInventorySlotCount, "IsIndexValid(i)");
}

Entity* ScoreWindowItemPanel::Item() const
{
    const Entity* player = owner != nullptr ? owner->Player() : nullptr;
    // The player is tested first, so a panel without a row returns here before its index of -1
    // could be reported.
    if (player == nullptr || !IsSlotIndexValid())
        return nullptr;
    return player->IPlayer()->items.inventoryItems.GetItemAtButton(slotIndex);
}

bool ScoreWindowItemPanel::IsConsumableSlot() const
{
    const Entity* player = owner != nullptr ? owner->Player() : nullptr;
    return player != nullptr && IsSlotIndexValid() && player->IPlayer()->items.inventoryItems.GetButtonFlag(slotIndex);
}

// A missing link on the way from item to ability definition makes the item a plain one; null is
// accepted.
bool ScoreWindowItemPanel::IsActiveItem(const Entity* item)
{
    const Entity* ability = item != nullptr && item->IItem() != nullptr ? item->IItem()->Ability() : nullptr;
    const IAbility* part = ability != nullptr ? ability->IAbility() : nullptr;
    return part != nullptr && part->Def() != nullptr && part->Def()->HasActiveAction();
}

Brush* ScoreWindowItemPanel::UnderlayBrush()
{
    if (def == nullptr)
        return ScreenPanel::UnderlayBrush();
    // The slot's flag outranks the item: an active item lying in a consumable slot still gets the
    // consumable look.
    if (IsConsumableSlot())
        return def->consumableSlotUnderlay.GetBrush();
    return IsActiveItem(Item()) ? def->activeItemSlotUnderlay.GetBrush() : def->itemSlotUnderlay.GetBrush();
}

void ScoreWindowItemPanel::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    if (def == nullptr)
        return;
    const Entity* item = Item();
    const bool isConsumable = IsConsumableSlot();
    const IItemDef* itemDef = item != nullptr && item->IItem() != nullptr ? item->IItem()->Def() : nullptr;
    if (item != nullptr)
    {
        // The icon goes first so that the overlay lies on top of it. An item without a definition
        // loses its icon but keeps its overlay.
        if (itemDef != nullptr)
            PaintBrushIn(context, Area(), itemDef->icon);
        const BrushId& overlay = isConsumable         ? def->consumableSlotOverlay
                                 : IsActiveItem(item) ? def->activeItemSlotOverlay
                                                      : def->itemSlotOverlay;
        PaintBrushIn(context, Area(), overlay);
        return;
    }
    // An empty slot has no item to be active, so only the consumable flag chooses here, for both
    // layers.
    PaintBrushIn(context, Area(), isConsumable ? def->emptyConsumableSlotOverlay : def->emptySlotOverlay);
    PaintBrushIn(context, Area(), isConsumable ? def->consumableSlotOverlay : def->itemSlotOverlay);
}

void ScoreWindowItemPanel::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    if (def == nullptr)
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::TopLeft, Area());
    Entity* item = Item();
    if (item == nullptr)
    {
        const StringId& text = IsConsumableSlot() ? def->emptyConsumableSlotInfoCardDesc : def->emptySlotInfoCardDesc;
        renderer.AddText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description, text.GetText());
        return;
    }
    GameInfoCardItemRenderer itemRenderer(renderer);
    itemRenderer.SetWorldItem(item);
    // Item() returned an item, which it can only do through a row, so owner is not null here.
    itemRenderer.ownerPlayer = owner->Player();
    itemRenderer.Render();
}
