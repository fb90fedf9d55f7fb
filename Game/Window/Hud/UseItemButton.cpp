/*
 * Paints one slot of the item bar as a single batch and routes its press, drag and card to the
 * item found there. The item is not kept: each handler looks it up again through the bar's client
 * and the active player, so a moved item shows at the next call. Bind has to come first, because
 * without a bar the client, player and item lookups all give null and the handlers back out. The
 * end of a cooldown is noticed across frames through wasCoolingDown and cooldownFinishedTime,
 * which OnRender alone changes.
 */
#include "Game/Window/Hud/UseItemButton.h"

#include "Core/Math/Size.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Paint/PaintBatch.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/String/DynamicString.h"
#include "Core/String/FixedString.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Ability/UseAbilityQuery.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputId.h"
#include "Game/Input/GameInputStrings.h"
#include "Game/Input/GameInputs.h"
#include "Game/UserInterface/CooldownOverlay.h"
#include "Game/UserInterface/CooldownOverlayRenderParams.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/Window/Hud/ItemBar.h"
#include "Game/Window/Hud/UseAbilityButton.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardInputMappingRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardItemRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"

#include <cmath>

namespace
{
constexpr int32_t kItemButtonStretched = PaintBrush::kModeWithRotation;

// Adds the slot to the first input's value, so the slots' inputs must stay consecutive in
// GameInputId: slot 3 gives UseItemAbility0 + 3.
int32_t ItemSlotInput(int32_t slotIndex)
{
    return static_cast<int32_t>(GameInputId::UseItemAbility0) + slotIndex;
}

// The item's ability when it has an active action; null otherwise.
const IAbility* ActiveAbilityOf(const Entity* item)
{
    const Entity* ability = item != nullptr && item->IItem() != nullptr ? item->IItem()->Ability() : nullptr;
    const IAbility* part = ability != nullptr ? ability->IAbility() : nullptr;
    // An ability with only a passive action gives null as well, so OnRender neither queries its
    // use nor treats its item as unusable.
    return part != nullptr && part->Def() != nullptr && part->Def()->HasActiveAction() ? part : nullptr;
}
} // namespace

UseItemButton::UseItemButton()
    : DraggableHudButton(kWindowName)
{
}

void UseItemButton::Bind(ItemBar& bar, int32_t index)
{
    if (!ASSERT_AS(itemBar == nullptr, "itemBar == NULL"))
        return;
    itemBar = &bar;
    slotIndex = index;
}

WorldClient* UseItemButton::Client() const
{
    return itemBar != nullptr ? itemBar->GetWorldClient() : nullptr;
}

Entity* UseItemButton::ActivePlayer() const
{
    WorldClient* client = Client();
    return client != nullptr ? client->GetActivePlayer().GetPlayer() : nullptr;
}

Entity* UseItemButton::ShownItem() const
{
    const Entity* player = ActivePlayer();
    // A dragged item counts as absent here, which makes painting, pressing and the card all treat
    // its slot as empty for the length of the drag.
    if (player == nullptr || player->IPlayer() == nullptr || IsDragging())
        return nullptr;
    return player->IPlayer()->items.inventoryItems.GetItemAtButton(slotIndex);
}

bool UseItemButton::IsConsumableSlot() const
{
    // Does not look at the drag, unlike ShownItem: a consumable slot whose item is being dragged
    // still gets the empty consumable brushes and card.
    const Entity* player = ActivePlayer();
    return player != nullptr && player->IPlayer() != nullptr &&
           player->IPlayer()->items.inventoryItems.GetButtonFlag(slotIndex);
}

bool UseItemButton::CanStartDragging() const
{
    WorldClient* client = Client();
    // The player test must stay first: a player is found only through a client, so passing it
    // proves that client is not null.
    return ActivePlayer() != nullptr && !client->GetRecordPlaybacker().IsPlaybacking();
}

void UseItemButton::StartDragging()
{
    if (!ASSERT_AS(CanStartDragging(), "CanStartDragging()"))
        return;
    const Rect& area = Area();
    const Point centre(area.left + (area.right - area.left) / 2, area.top + (area.bottom - area.top) / 2);
    // The grab is the press relative to the button's centre. With left 100 and right 164 the
    // centre is 132, so a press at x 110 gives -22.
    const Point grab(PressPoint().x - centre.x, PressPoint().y - centre.y);
    Client()->GetCursorAction().EnterItemDragState(ItemType::Inventory, slotIndex, grab,
                                                   Size(area.right - area.left, area.bottom - area.top));
}

bool UseItemButton::OnDragReleased(const Point& point)
{
    WorldClient* client = Client();
    if (client == nullptr)
        return true;
    CursorAction& action = client->GetCursorAction();
    // The drag state may have been left while the button was still held; then there is nothing to
    // drop and the cursor action stays as it is.
    if (action.GetCurrentState() != &action.GetItemDragState())
        return true;
    itemBar->DropItemAt(point, slotIndex);
    // The state is asked again after the drop, so the cancel runs only if the cursor action is not
    // back in its default state already.
    if (!action.IsInDefaultState())
        action.CancelToDefaultState();
    return true;
}

void UseItemButton::OnPressed(ButtonPressType pressType)
{
    DraggableHudButton::OnPressed(pressType);
    WorldClient* client = Client();
    Entity* item = ShownItem();
    if (client == nullptr || item == nullptr || item->IItem() == nullptr)
        return;
    UseAbilityButton::UseAbility(pressType, item->IItem()->Ability(), *client);
}

void UseItemButton::OnRender(const WindowRenderContext& context)
{
    // Runs before any lookup because ShownItem depends on IsDragging, and before the early return
    // so that the drag is updated even when nothing is painted.
    UpdateDragging();
    if (itemBar == nullptr || ActivePlayer() == nullptr || !ASSERT_AS(context.painter != nullptr, "painter != NULL"))
        return;
    UseItemButtonCommonDef& common = itemBar->GetDef().useItemButtonCommon;
    Entity* item = ShownItem();
    const bool isConsumable = IsConsumableSlot();
    const IAbility* active = ActiveAbilityOf(item);
    // An item without an active ability stays usable; only the query of an active one can turn
    // this to false.
    bool canUse = item != nullptr;
    UseAbilityQuery query;
    if (active != nullptr)
    {
        active->CreateUseAbilityQuery(false, query);
        canUse = query.CanUse(false, false);
    }
    ItemSlotBrushes* brushes = nullptr;
    // The order of the tests decides: a consumable slot is recognised before the missing active
    // ability, so an item without one gets the enabled consumable brushes there, not the normal
    // ones. Every branch sets brushes, which is used below without a test.
    if (item == nullptr)
        brushes = isConsumable ? &common.emptyConsumableSlotBrushes : &common.emptySlotBrushes;
    else if (isConsumable)
        brushes = canUse ? &common.enabledConsumableSlotBrushes : &common.disabledConsumableSlotBrushes;
    else if (active == nullptr)
        brushes = &common.normalSlotBrushes;
    else
        brushes = canUse ? &common.enabledActiveSlotBrushes : &common.disabledActiveSlotBrushes;

    const float scale = LayoutScale();
    const Color white(1.0f, 1.0f, 1.0f, Alpha());
    // Follows the button's own enabled state, whereas the icon below follows canUse: an item on
    // cooldown can have a disabled icon in a normal frame.
    const int32_t state = static_cast<int32_t>(IsEnabled() ? BrushState::Normal : BrushState::Disabled);
    const float now = RealTime::GetSeconds();
    // A part with nothing to show still adds a null brush or an empty entry, which is why the else
    // branches below add something too.
    PaintBatch batch(context.painter, "UseItemButton");
    // 1. The slot's underlay; 2. the item's icon.
    batch.AddBrush(PaintBrush(Area(), white, brushes->underlay.GetBrush(), state, scale, kItemButtonStretched));
    Brush* icon = item != nullptr && item->IItem()->Def() != nullptr ? item->IItem()->Def()->icon.GetBrush() : nullptr;
    batch.AddBrush(PaintBrush(Area(), white, icon,
                              static_cast<int32_t>(canUse ? BrushState::Normal : BrushState::Disabled), scale,
                              kItemButtonStretched));

    // 3. The cooldown of the item's ability.
    const Entity* ability = item != nullptr ? item->IItem()->Ability() : nullptr;
    const IAbility* part = ability != nullptr ? ability->IAbility() : nullptr;
    float fraction = 0.0f;
    float total = 0.0f;
    if (active != nullptr)
    {
        // The query was filled above under this same condition, so its fraction is valid here.
        fraction = query.cooldownRemainingPercentage;
        total = active->ActiveCooldownTime();
    }
    else if (part != nullptr && part->Def() != nullptr && part->Def()->HasPassiveAction() &&
             part->Def()->passiveCooldownTimeValue != WorldActionValueType::Invalid)
    {
        // Reached only without an active action: an ability with both kinds shows its active
        // cooldown.
        fraction = part->PassiveCooldownRemainingPercentage();
        total = part->PassiveCooldownTime();
    }
    if (fraction > 0.0f && g_worldConst != nullptr)
    {
        // Remembered for a later frame, where a fraction of 0 marks the moment the cooldown ended.
        wasCoolingDown = true;
        CooldownOverlayRenderParams params(Area(), g_worldConst->userInterface.smallAbilityCooldownOverlayRenderData,
                                           "ItemCooldownOverlay");
        params.layoutScale = scale;
        params.textScale = TextScale();
        params.alpha = Alpha();
        FixedString<16> seconds;
        // Rounded up, so that a running cooldown does not read 0: a fraction of 0.25 of 10 seconds
        // is 2.5 and shows 3, and 0.01 of 10 still shows 1.
        seconds.Format("%d", static_cast<int32_t>(std::ceil(fraction * total)));
        CooldownOverlay::AddSweep(batch, params, seconds, fraction);
    }
    else
    {
        // True only on the first frame after a cooldown. Clearing the flag keeps the finish time
        // fixed, so the flash advances from it instead of starting again each frame.
        if (wasCoolingDown)
        {
            cooldownFinishedTime = now;
            wasCoolingDown = false;
        }
        CooldownOverlay::AddEmpty(batch);
    }

    // 4. The flash of an ended cooldown.
    Brush* flash = cooldownFinishedTime >= 0.0f
                       ? common.cooldownFinishedOverlay.GetFrameBrushSince(common.cooldownFinishedOverlayMaxLoopCount,
                                                                           cooldownFinishedTime, now)
                       : nullptr;
    batch.AddBrush(
        PaintBrush(Area(), white, cooldownFinishedTime > 0.0f ? flash : nullptr, state, scale, kItemButtonStretched));

    // 5. The ability's charges; 6. the stack from 2.
    if (part != nullptr && part->Def() != nullptr && part->Def()->requiresChargeToUse)
    {
        // Depends on the definition and not on the count, so a charge count of 0 is written too.
        FixedString<16> charges;
        charges.Format("%d", part->charges);
        batch.AddText(common.abilityChargeCountFont.fontId.GetFont(), charges, TextScale(),
                      FontRect(common.abilityChargeCountLayout.CalculateArea(Area(), scale)),
                      common.abilityChargeCountFont.fontStyle);
    }
    else
    {
        batch.AddEmpty();
    }
    if (item != nullptr && item->IItem()->Def() != nullptr && item->IItem()->Def()->isStackable &&
        item->IItem()->StackCount() >= 2)
    {
        FixedString<16> stack;
        stack.Format("%d", item->IItem()->StackCount());
        batch.AddText(common.stackCountFont.fontId.GetFont(), stack, TextScale(),
                      FontRect(common.stackCountLayout.CalculateArea(Area(), scale)), common.stackCountFont.fontStyle);
    }
    else
    {
        batch.AddEmpty();
    }

    // 7. The slot's overlay; 8. the key panel.
    batch.AddBrush(PaintBrush(Area(), white, brushes->overlay.GetBrush(), state, scale, kItemButtonStretched));
    // The same slot-to-input mapping as on the card, so the key painted here and the one on the
    // card belong to one input.
    const GameInput* input =
        g_gameInputs != nullptr ? g_gameInputs->GetInput(static_cast<GameInputId>(ItemSlotInput(slotIndex))) : nullptr;
    if (input != nullptr && input->Mappings().Count() > 0)
    {
        // canUse alone is not enough: an item without an active ability has it true, yet gets the
        // disabled panel because its key has nothing to trigger.
        HotkeyPanelDef& panel = canUse && active != nullptr ? common.enabledHotkeyPanel : common.disabledHotkeyPanel;
        const Rect panelArea = panel.layout.CalculateArea(Area(), scale);
        batch.AddBrush(PaintBrush(panelArea, white, panel.underlay.GetBrush(), state, scale, kItemButtonStretched));
        // Kept alive beyond the GetMappingText call, since key may point into it until AddText has
        // run.
        DynamicString text;
        const GameInputStrings* strings = itemBar->GetInputStrings();
        const char* key = strings != nullptr ? strings->GetMappingText(input->Mappings()[0], text) : "";
        batch.AddText(panel.textFont.fontId.GetFont(), key, TextScale(),
                      FontRect(panel.textLayout.CalculateArea(panelArea, scale)), panel.textFont.fontStyle);
    }
    else
    {
        // Two empty entries stand in for the panel's underlay and its text.
        batch.AddEmpty();
        batch.AddEmpty();
    }
    context.painter->PaintBatch(batch);
    ++paintedBatchCount;
}

void UseItemButton::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    if (itemBar == nullptr)
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    // Set before the branch, so the item's card and the empty slot's card share it; a card without
    // an anchor is not shown.
    renderer.SetAnchor(GameInfoCardAnchorType::MainViewBottomLeft, Area());
    UseItemButtonCommonDef& common = itemBar->GetDef().useItemButtonCommon;
    const int32_t input = ItemSlotInput(slotIndex);
    if (Entity* item = ShownItem())
    {
        GameInfoCardItemRenderer itemCard(renderer);
        itemCard.SetWorldItem(item);
        itemCard.isLoreAllowed = true;
        itemCard.showPurchasePrice = false;
        itemCard.showSellPrice = false;
        itemCard.Render();
        // Added after Render so that the key follows the item's lines; the empty slot passes its
        // input along with the simple card instead.
        GameInfoCardInputMappingRenderer::AddInputMapping(renderer, input);
        return;
    }
    const SimpleCardDef& empty =
        IsConsumableSlot() ? common.infoCardEmptySlotWhenConsumable : common.infoCardEmptySlotWhenNotConsumable;
    GameInfoCardRenderer::RenderSimpleCard(empty, {renderer, GameInfoCardTitleType::Standard, input});
}
