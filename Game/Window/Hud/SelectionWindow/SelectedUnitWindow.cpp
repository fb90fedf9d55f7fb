/*
 * Ties the selected unit to the window's bars, portrait, buffs and item slots. SelectedUnit is the
 * single source: painting, visibility and cards all start from it or from HeroOwner, which builds
 * on it, and nothing about the unit is cached between calls. Both return only entities whose unit
 * or player part exists, and the code after them relies on that. The parts hold a reference back
 * to this window, and all of them but the portrait take their visibility from IsPartVisible.
 */
#include "Game/Window/Hud/SelectionWindow/SelectedUnitWindow.h"

#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/PaintRect.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSettings.h"
#include "Game/Entity/Damage/UnitCombatValues.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitTrait.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardItemRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientSelection.h"

#include <algorithm>

namespace
{
// Collects the bars' own definitions by address, so the window's definition works on the objects
// the bars use. The order is fixed: health, single, first double, second double.
FixedArray<ScreenPanelDef*, SelectedUnitWindowDef::kBarCount> BarDefs(SelectedUnitStatusBar& health,
                                                                      SelectedUnitStatusBar& single,
                                                                      SelectedUnitStatusBar& double0,
                                                                      SelectedUnitStatusBar& double1)
{
    FixedArray<ScreenPanelDef*, SelectedUnitWindowDef::kBarCount> defs;
    defs[0] = &health.GetDef();
    defs[1] = &single.GetDef();
    defs[2] = &double0.GetDef();
    defs[3] = &double1.GetDef();
    return defs;
}

bool IsCinematicMode()
{
    // Missing settings count as cinematic mode being off.
    return g_gameSettings != nullptr && g_gameSettings->cinematicModeEnabled.GetValue();
}

Brush* ItemIcon(const Entity* item)
{
    // Null at any step, from an empty slot to an item without a definition, gives a null brush,
    // which OnRender replaces with the slot's underlay.
    const IItem* part = item != nullptr ? item->IItem() : nullptr;
    return part != nullptr && part->Def() != nullptr ? part->Def()->icon.GetBrush() : nullptr;
}
} // namespace

// The parts receive *this while the window is still being built, so their constructors may store
// the reference but not call through it. def takes the definitions of the bars, portrait and buffs
// window, so it must stay declared after them in the class.
SelectedUnitWindow::SelectedUnitWindow(const Hud* hud_)
    : Window(kWindowName)
    , hud(hud_)
    , healthBar("healthBar", UnitBarPanel::kHealthBar, true, *this)
    , singleResourceBar("abilitySingleResourceBar", UnitBarPanel::kFirstResourceBar, true, *this)
    , doubleResourceBar0("abilityDoubleResourceBar0", UnitBarPanel::kFirstResourceBar, false, *this)
    , doubleResourceBar1("abilityDoubleResourceBar1", UnitBarPanel::kSecondResourceBar, false, *this)
    , portraitPanel(*this)
    , buffsWindow(hud_, *this)
    , def(BarDefs(healthBar, singleResourceBar, doubleResourceBar0, doubleResourceBar1), portraitPanel.GetDef(),
          buffsWindow.GetDef())
{
    SetVisibleCallback(&isPartVisible);
    buffsWindow.SetVisibleCallback(&isPartVisible);
    for (SelectedUnitStatusBar* bar : {&healthBar, &singleResourceBar, &doubleResourceBar0, &doubleResourceBar1})
        bar->SetVisibleCallback(&isPartVisible);
    for (SelectedUnitStatusBar* bar : {&healthBar, &singleResourceBar, &doubleResourceBar0, &doubleResourceBar1})
        AddChild(*bar);
    AddChild(portraitPanel);
    AddChild(buffsWindow);
}

SelectedUnitWindow::~SelectedUnitWindow()
{
    // Members are destroyed in reverse order of declaration, so isPartVisible goes before the bars
    // and the buffs window, and the base class goes last. Children and callbacks are therefore
    // released here, while everything they point to still exists.
    RemoveAllChildren();
    SetVisibleCallback(nullptr);
    buffsWindow.SetVisibleCallback(nullptr);
    for (SelectedUnitStatusBar* bar : {&healthBar, &singleResourceBar, &doubleResourceBar0, &doubleResourceBar1})
        bar->SetVisibleCallback(nullptr);
}

Entity* SelectedUnitWindow::SelectedUnit() const
{
    WorldClient* client = hud != nullptr ? hud->GetWorldClient() : nullptr;
    if (client == nullptr || client->GetWorld() == nullptr)
        return nullptr;
    Entity* unit = client->GetSelection().SelectedUnit();
    // An entity without a unit part counts as no selection, which lets callers use IUnit()
    // unchecked.
    return unit != nullptr && unit->IUnit() != nullptr ? unit : nullptr;
}

Entity* SelectedUnitWindow::HeroOwner() const
{
    const Entity* unit = SelectedUnit();
    if (unit == nullptr || !UnitHasTrait(unit, UnitTrait::Hero))
        return nullptr;
    Entity* owner = unit->IUnit()->ownership.GetPlayer();
    // As with SelectedUnit, an owner without a player part is dropped, so the slot methods can use
    // IPlayer() directly. They must be given an owner that has one.
    return owner != nullptr && owner->IPlayer() != nullptr ? owner : nullptr;
}

Entity* SelectedUnitWindow::GlyphInSlot(const Entity& owner, int32_t slot) const
{
    // The index may come from a layout list longer than the slots, so it is checked here and such
    // a slot counts as empty.
    if (slot < 0 || slot >= PlayerItems::kMaxGlyphItemSlotsPerPlayer)
        return nullptr;
    return owner.IPlayer()->items.glyphItems.GetItemAtButton(slot);
}

Entity* SelectedUnitWindow::ItemInSlot(const Entity& owner, int32_t slot) const
{
    if (slot < 0 || slot >= PlayerItems::kInventorySlotCount)
        return nullptr;
    return owner.IPlayer()->items.inventoryItems.GetItemAtButton(slot);
}

Entity* SelectedUnitWindow::QuestRewardItem(const Entity& owner)
{
    // Only the first reward is looked at. The checks on its item part and definition are what let
    // QuestRewardFraction dereference both.
    Entity* reward = owner.IPlayer()->items.questRewardItems.ItemAt(0);
    return reward != nullptr && reward->IItem() != nullptr && reward->IItem()->Def() != nullptr ? reward : nullptr;
}

float SelectedUnitWindow::QuestRewardFraction(const Entity& reward)
{
    const IItem& item = *reward.IItem();
    // Another kind of item in the reward slot has no time to show, so its bar gets zero width.
    if (item.Def()->itemType != ItemType::QuestReward)
        return 0.0f;
    // A start the world's clock has not reached yet would give more than the whole lifetime.
    return std::clamp(item.QuestRewardPercentageRemaining(), 0.0f, 1.0f);
}

bool SelectedUnitWindow::IsPartVisible(const Window& window) const
{
    // Comes before the part checks, so a missing selection or cinematic mode hides every part that
    // asks, and the code below can use the unit freely.
    const Entity* unit = SelectedUnit();
    if (unit == nullptr || IsCinematicMode())
        return false;
    // Parts are told apart by address, not by name or type.
    if (&window == this || &window == &buffsWindow)
        return true;
    if (&window == &healthBar)
    {
        const PerLevelUnitValueQuery query =
            unit->IUnit()->attributes.GetAttributeQuery(UnitAttributeType::MaxHitPoints);
        // Compares the capped maximum, not the current hit points: a unit at 0 of 500 keeps its
        // bar, while one whose maximum is 0 has none.
        return query.ApplyCaps(query.CalculateUncappedValue()) > 0.0f;
    }
    // The number of resources picks the layout: 1 shows the single bar, 2 shows both double bars,
    // and 0 or 3 and more show none. With 2, the single bar leaves bar null and is hidden, while
    // the second double bar goes on to have its slot's type checked.
    const int32_t count = unit->IUnit()->abilities.Def().resources.Count();
    const SelectedUnitStatusBar* bar = nullptr;
    if (&window == &singleResourceBar)
        bar = count == 1 ? &singleResourceBar : nullptr;
    else if (&window == &doubleResourceBar0 || &window == &doubleResourceBar1)
        bar = count == 2 ? static_cast<const SelectedUnitStatusBar*>(&window) : nullptr;
    else
        ASSERT_AS(false, "false");
    if (bar == nullptr)
        return false;
    // A slot of no known type shows nothing and is not asked about (ShouldShowBar reads a table).
    const AbilityResourceType type = bar->ResourceType();
    return type != AbilityResourceType::Invalid && static_cast<int32_t>(type) < kAbilityResourceTypeCount &&
           ShouldShowBar(type);
}

void SelectedUnitWindow::OnParentAreaChanged()
{
    // Without a parent or a valid layout the window keeps the area it has.
    if (Parent() != nullptr && def.layout.isValid)
        ApplyLayout(def.layout);
}

Rect SelectedUnitWindow::SlotArea(const WindowLayout& layout) const
{
    return layout.CalculateArea(Area(), LayoutScale());
}

void SelectedUnitWindow::PaintSlot(const WindowRenderContext& context, const WindowLayout& layout, Brush* brush) const
{
    // Reached when a slot has neither an icon nor an underlay brush. The painter is not checked
    // here, so callers must have done it, as OnRender does.
    if (brush == nullptr)
        return;
    context.painter->PaintBrush(PaintBrush(SlotArea(layout), WindowColor(), brush,
                                           static_cast<int32_t>(BrushState::Normal), LayoutScale(),
                                           PaintBrush::kModeWithRotation));
}

void SelectedUnitWindow::OnRender(const WindowRenderContext& context)
{
    if (SelectedUnit() == nullptr || context.painter == nullptr)
        return;
    // Fetched once, so that the counter and the drawing go by the same brush.
    Brush* underlay = def.underlay.GetBrush();
    if (underlay != nullptr)
        ++underlayDrawCount;
    RenderBrush(context, underlay);
    const Entity* owner = HeroOwner();
    // A selected unit that is not a hero, or has no owning player, ends with the underlay alone.
    if (owner == nullptr)
        return;
    for (int32_t i = 0; i < def.glyphLayouts.Count(); ++i)
    {
        Brush* icon = ItemIcon(GlyphInSlot(*owner, i));
        // An empty slot and an item without an icon look the same: both show the underlay in the
        // icon's place.
        PaintSlot(context, def.glyphLayouts[i], icon != nullptr ? icon : def.glyphUnderlay.GetBrush());
    }
    for (int32_t i = 0; i < def.itemLayouts.Count(); ++i)
    {
        Brush* icon = ItemIcon(ItemInSlot(*owner, i));
        PaintSlot(context, def.itemLayouts[i], icon != nullptr ? icon : def.itemUnderlay.GetBrush());
    }
    const Entity* reward = QuestRewardItem(*owner);
    Brush* rewardIcon = ItemIcon(reward);
    PaintSlot(context, def.questRewardItemLayout, rewardIcon != nullptr ? rewardIcon : def.itemUnderlay.GetBrush());
    // The slot above is painted even when empty; the time bar needs a reward to measure.
    if (reward == nullptr)
        return;
    Rect bar = SlotArea(def.questRewardItemDurationBarLayout);
    // The bar keeps its left edge and shrinks from the right, with the width cut to whole pixels:
    // a fraction of 0.25 on a bar from 100 to 300 gives 100 + 50 = 150.
    bar.right =
        bar.left + static_cast<int32_t>(QuestRewardFraction(*reward) * static_cast<float>(bar.right - bar.left));
    context.painter->PaintRect(PaintRect(bar, def.questRewardItemDurationBarColor));
}

void SelectedUnitWindow::FillGameInfoCard(GameInfoCard& card, const Point& cursor)
{
    Entity* owner = HeroOwner();
    if (owner == nullptr)
        return;
    Entity* item = nullptr;
    Rect slot;
    // The search ends at the first slot that holds an item under the cursor, glyphs before
    // inventory. An empty slot under the cursor leaves item null, so the search goes on. The quest
    // reward slot is not part of it.
    for (int32_t i = 0; i < def.glyphLayouts.Count() && item == nullptr; ++i)
    {
        slot = SlotArea(def.glyphLayouts[i]);
        if (slot.Contains(cursor))
            item = GlyphInSlot(*owner, i);
    }
    for (int32_t i = 0; i < def.itemLayouts.Count() && item == nullptr; ++i)
    {
        slot = SlotArea(def.itemLayouts[i]);
        if (slot.Contains(cursor))
            item = ItemInSlot(*owner, i);
    }
    // The card has not been touched up to this point, so pointing at no item leaves it as it was
    // passed in.
    if (item == nullptr)
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::MainViewBottomLeft, Area());
    GameInfoCardItemRenderer itemCard(renderer);
    // The item and its owner are set before Render, which draws the card from them.
    itemCard.SetWorldItem(item);
    itemCard.ownerPlayer = owner;
    itemCard.Render();
}
