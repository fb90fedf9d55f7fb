/*
 * Shows one collapsible group: a header with an icon, a name and three buttons, and below it one
 * row per listed ability. CreateAbilityPanels picks the source by group type, and AddAbility
 * decides which abilities get a row; the rows are heap objects owned here until
 * DestroyAbilityPanels. The expanded flag governs both the rows' visibility and the item's height,
 * so changing it requires a new layout of the list. The group-wide buttons write each row's
 * ability into the global casting preferences, which the rows then read back.
 */
#include "Game/Window/Options/AdvancedCastingAbilityListBoxGroupPanel.h"

#include "Core/Archive/ArchivableImage.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Input/GameInputPreferences.h"
#include "Game/Input/GameInputs.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardHeroRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/Options/AdvancedCastingAbilityListBox.h"
#include "Game/World/Const/ItemConstData.h"
#include "Game/World/WorldConst.h"

namespace
{
// Truncates toward zero: 33 at scale 1.5 is 49.5 and gives 49. Callers therefore add up unscaled
// values first and scale the sum.
int32_t ScaledCastingValue(int32_t value, float scale)
{
    return static_cast<int32_t>(static_cast<float>(value) * scale);
}

// Null when the id is invalid, when there is no proxy unit, or when the proxy has no unit part.
const IUnitDef* CastingHeroUnitDef(const EntityDefId& heroDefId)
{
    Entity* hero = heroDefId.IsValid() ? heroDefId.GetProxyUnit() : nullptr;
    return hero != nullptr && hero->IUnit() != nullptr ? hero->IUnit()->Def() : nullptr;
}
} // namespace

AdvancedCastingAbilityListBoxGroupPanel::AdvancedCastingAbilityListBoxGroupPanel()
    : ScreenPanel(kWindowName, groupPanelDef)
{
    // The list places its item windows; the definition holds no layout of its own.
    groupPanelDef.isLayoutSetByCode = true;
    resetAllButton.SetSimpleCard(GameInfoCardAnchorType::Bottom);
    setAllQuickCastButton.SetSimpleCard(GameInfoCardAnchorType::Bottom);
    for (ScreenButton* button : {&toggleExpandedButton, &resetAllButton, &setAllQuickCastButton})
    {
        button->SetPressedCallback(&buttonPressed);
        AddChild(*button);
    }
    toggleExpandedButton.SetActiveCallback(&buttonSelected);
    setAllQuickCastButton.SetActiveCallback(&buttonSelected);
    // The reset button gets an enabled test in place of a selected state, so IsButtonSelected has
    // only the other two buttons to answer for.
    resetAllButton.SetEnabledCallback(&canResetAll);
}

AdvancedCastingAbilityListBoxGroupPanel::AdvancedCastingAbilityListBoxGroupPanel(
    AdvancedCastingAbilityListBox& listBox_, ListBoxItem& item_, AdvancedCastingGroupType type, int32_t heroDefIndex)
    : AdvancedCastingAbilityListBoxGroupPanel()
{
    // The list and the item are kept as plain pointers and not owned. Rows are not made here: the
    // list first copies the template's definition into this panel, then calls CreateAbilityPanels.
    listBox = &listBox_;
    item = &item_;
    groupType = type;
    // A hero index of -1 leaves the id unset, so the group exists but stays without rows.
    if (type == AdvancedCastingGroupType::Hero && heroDefIndex >= 0)
        heroDefId.SetIndex(heroDefIndex);
}

AdvancedCastingAbilityListBoxGroupPanel::~AdvancedCastingAbilityListBoxGroupPanel()
{
    // The list destroys the rows before deleting the panel. Should some remain, they are detached
    // and deleted here, before the members they point to, such as the visibility callback, are
    // gone.
    if (!ASSERT_AS(abilityPanels.IsEmpty(), "_abilityPanels.IsEmpty()"))
        DestroyAbilityPanels();
    for (ScreenButton* button : {&setAllQuickCastButton, &resetAllButton, &toggleExpandedButton})
        RemoveChild(*button);
}

void AdvancedCastingAbilityListBoxGroupPanel::CreateAbilityPanels()
{
    // A second run without DestroyAbilityPanels in between would list each ability twice.
    if (!ASSERT_AS(abilityPanels.IsEmpty(), "_abilityPanels.IsEmpty()"))
        return;
    const EntityDefId none;
    if (groupType == AdvancedCastingGroupType::Hero)
    {
        const IUnitDef* hero = CastingHeroUnitDef(heroDefId);
        if (!ASSERT_AS(hero != nullptr, "hero != NULL"))
            return;
        for (const UnitAbilitySetDef& set : hero->abilities.abilitySets)
        {
            // The specials are slot numbers into the hero's ability array, not ids. A slot outside
            // the array is skipped without a report: with six abilities, slot 5 is added and slot
            // 7 is not.
            for (int32_t slot : set.specials)
            {
                if (hero->abilities.abilities.IsIndexValid(slot))
                    AddAbility(hero->abilities.abilities[slot], none);
            }
        }
        return;
    }
    if (g_worldConst == nullptr)
        return;
    // Both remaining group types read id lists straight from the world constants, by reference;
    // the order of the ids becomes the order of the rows.
    const ItemConstData& items = g_worldConst->item;
    const DynamicVector<EntityDefId>& ids =
        groupType == AdvancedCastingGroupType::Glyphs
            ? items.orderedBaseGlyphs.ids
            : items.frontEndItems[static_cast<int32_t>(WorldScriptType::Skirmish)].normalEntities.ids;
    for (const EntityDefId& id : ids)
    {
        const IItemDef* itemDef = id.IsValid() ? IItemDef::Of(id) : nullptr;
        // A bad entry is reported and passed over, so the items after it are still listed.
        if (!ASSERT_AS(itemDef != nullptr, "item != NULL"))
            continue;
        if (!itemDef->ability.IsEmpty())
            AddAbility(itemDef->ability, none);
    }
}

// Adds a row for the ability if it qualifies, then calls itself for the ability's secondary. If A
// has secondary B, AddAbility(A, none) adds A's row and calls AddAbility(B, A), which adds B's row
// with A as its primary. Should B name a secondary too, the non-empty primary stops the recursion
// there, so it goes one level deep at most.
void AdvancedCastingAbilityListBoxGroupPanel::AddAbility(const EntityDefId& ability, const EntityDefId& primary)
{
    Entity* proxy = ability.IsValid() ? ability.GetProxyAbility() : nullptr;
    const IAbility* part = proxy != nullptr ? proxy->IAbility() : nullptr;
    if (!ASSERT_AS(part != nullptr, "ability != NULL"))
        return;
    // An ability that has no active action, or one not aimed with the cursor, gets no row. Its
    // secondary is still examined below, so a secondary can be listed without its primary.
    if (part->HasActiveAction() && part->IsActiveActionCursorTargetted())
    {
        auto* panel = new AdvancedCastingAbilityListBoxAbilityPanel(ability, primary);
        CopyArchivable(panel->GetAbilityPanelDef(), abilityPanelTemplate.GetAbilityPanelDef());
        // The row joins the array before its visibility callback is set, because
        // IsAbilityPanelVisible asserts that the window it is asked about is in the array.
        abilityPanels.PushBack(panel);
        panel->SetVisibleCallback(&abilityPanelVisible);
        AddChild(*panel);
    }
    const IAbilityDef* def = IAbilityDef::FromDef(ability.EntityDef());
    if (def == nullptr || def->secondaryAbility.IsEmpty())
        return;
    // A secondary follows its primary directly; a secondary of a secondary is not listed.
    if (!ASSERT_AS(primary.IsEmpty(), "!primaryAbiltyDefId.IsValid()"))
        return;
    AddAbility(def->secondaryAbility, ability);
}

void AdvancedCastingAbilityListBoxGroupPanel::DestroyAbilityPanels()
{
    for (AdvancedCastingAbilityListBoxAbilityPanel* panel : abilityPanels)
    {
        // Detached before the delete, so the child list does not keep a pointer to a destroyed
        // row.
        RemoveChild(*panel);
        delete panel;
    }
    // Leaves the group ready for another CreateAbilityPanels and satisfies the destructor's
    // assertion.
    abilityPanels.Clear();
}

bool AdvancedCastingAbilityListBoxGroupPanel::AreAllDefault() const
{
    // Compares the behaviour in effect, not whether a choice is stored, so a stored choice equal
    // to the default counts as default. The move-within-range flag plays no part, and a group
    // without rows answers true.
    for (const AdvancedCastingAbilityListBoxAbilityPanel* panel : abilityPanels)
    {
        if (panel->CurrentCastBehavoir() != panel->DefaultCastBehavoir())
            return false;
    }
    return true;
}

bool AdvancedCastingAbilityListBoxGroupPanel::AreAllQuickCast() const
{
    // One row with another behaviour is enough for false; a group without rows answers true.
    for (const AdvancedCastingAbilityListBoxAbilityPanel* panel : abilityPanels)
    {
        if (panel->CurrentCastBehavoir() != UseAbilityInputCastBehavoir::Quick)
            return false;
    }
    return true;
}

int32_t AdvancedCastingAbilityListBoxGroupPanel::ItemHeight() const
{
    // Adds up unscaled heights and scales once. With a header of 40, two rows of 33 and scale 1.5,
    // the height is 60 when collapsed and 106 * 1.5 = 159 when expanded.
    int32_t height = groupPanelDef.headerHeight;
    if (expanded)
        height += abilityPanels.Count() * groupPanelDef.abilityPanelHeight;
    const int32_t scaled = ScaledCastingValue(height, LayoutScale());
    // Data may hold a negative height; no item is less than empty.
    return scaled > 0 ? scaled : 0;
}

void AdvancedCastingAbilityListBoxGroupPanel::OnAreaChanged()
{
    ScreenPanel::OnAreaChanged();
    const Rect area = Area();
    const float scale = LayoutScale();
    // Rows are placed even while the group is collapsed; the visibility callback, not their area,
    // is what hides them.
    for (int32_t i = 0; i < abilityPanels.Count(); ++i)
    {
        // Each top is scaled from its full unscaled offset, so truncation does not build up from
        // row to row. With a header of 40, rows of 33 and scale 1.5, the tops lie 60 and 109 below
        // the area's top, and each row is 49 high.
        const int32_t top =
            area.top + ScaledCastingValue(groupPanelDef.headerHeight + i * groupPanelDef.abilityPanelHeight, scale);
        abilityPanels[i]->SetArea(
            Rect(area.left, top, area.right, top + ScaledCastingValue(groupPanelDef.abilityPanelHeight, scale)));
    }
}

Rect AdvancedCastingAbilityListBoxGroupPanel::HeaderRect() const
{
    // Area() also covers the rows when expanded. Laying out the icon and the name within this
    // strip keeps them in place when the group opens.
    const Rect area = Area();
    return Rect(area.left, area.top, area.right,
                area.top + ScaledCastingValue(groupPanelDef.headerHeight, LayoutScale()));
}

Rect AdvancedCastingAbilityListBoxGroupPanel::IconRect() const
{
    return groupPanelDef.iconLayout.isValid ? groupPanelDef.iconLayout.CalculateArea(HeaderRect(), LayoutScale())
                                            : Rect();
}

Rect AdvancedCastingAbilityListBoxGroupPanel::NameRect() const
{
    return groupPanelDef.nameLayout.isValid ? groupPanelDef.nameLayout.CalculateArea(HeaderRect(), LayoutScale())
                                            : Rect();
}

void AdvancedCastingAbilityListBoxGroupPanel::OnRender(const WindowRenderContext& context)
{
    // The list's RenderItem is empty, so the item's underlay is drawn from here, before the icon
    // and the name that lie on it. The template has neither list nor item and skips this step.
    if (listBox != nullptr && item != nullptr)
        listBox->RenderItemUnderlay(context, *item, Area(), InteractionState(Area(), context, IsEnabled()));
    if (!ASSERT(context.painter != NULL))
        return;
    Brush* icon = nullptr;
    const char* name = "";
    switch (groupType)
    {
    case AdvancedCastingGroupType::Hero:
        // A hero that cannot be found keeps the null icon and the empty name set above, so its
        // header shows only the underlay and the panel's own drawing.
        if (const IUnitDef* hero = CastingHeroUnitDef(heroDefId))
        {
            icon = hero->ui.heroScreen.pickerIcon.GetBrush();
            name = hero->ui.name.GetText();
        }
        break;
    case AdvancedCastingGroupType::Glyphs:
        icon = groupPanelDef.glyphIcon.GetBrush();
        name = groupPanelDef.glyphName.GetText();
        break;
    case AdvancedCastingGroupType::Items:
        icon = groupPanelDef.itemIcon.GetBrush();
        name = groupPanelDef.itemName.GetText();
        break;
    }
    if (icon != nullptr)
        context.painter->PaintBrush(PaintBrush(IconRect(), WindowColor(), icon,
                                               static_cast<int32_t>(BrushState::Normal), LayoutScale(),
                                               PaintBrush::kModeWithRotation));
    RenderText(NameRect(), groupPanelDef.nameFont, context, name != nullptr ? name : "");
}

void AdvancedCastingAbilityListBoxGroupPanel::FillGameInfoCard(GameInfoCard& card, const Point& cursor)
{
    if (!IconRect().Contains(cursor) && !NameRect().Contains(cursor))
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    // Anchored to the header and not to Area(), so the card's place does not depend on whether the
    // group is expanded.
    renderer.SetAnchor(GameInfoCardAnchorType::Bottom, HeaderRect());
    if (groupType == AdvancedCastingGroupType::Hero)
    {
        GameInfoCardHeroRenderer hero(renderer);
        hero.hero = heroDefId.IsValid() ? heroDefId.GetProxyUnit() : nullptr;
        if (hero.hero != nullptr)
            hero.Render();
        // Returns even when no unit was found, so a hero's group does not fall through to the
        // items' card below.
        return;
    }
    const SimpleCardDef& def = groupType == AdvancedCastingGroupType::Glyphs ? groupPanelDef.glyphSimpleInfoCardDef
                                                                             : groupPanelDef.itemSimpleInfoCardDef;
    GameInfoCardRenderer::RenderSimpleCard(def, GameInfoCardRenderer::SimpleCardRequest{renderer});
}

void AdvancedCastingAbilityListBoxGroupPanel::OnButtonPressed(Button& button, ButtonPressType)
{
    if (&button == &toggleExpandedButton)
    {
        // The flag flips before the new layout because ItemHeight reads it; without the layout
        // call, the item would keep the height of its former state.
        expanded = !expanded;
        if (listBox != nullptr)
            listBox->UpdateItemLayout();
        return;
    }
    if (!ASSERT_AS(&button == &resetAllButton || &button == &setAllQuickCastButton, "false") || g_gameInputs == nullptr)
        return;
    GameInputPreferences& preferences = g_gameInputs->GetPreferences();
    for (AdvancedCastingAbilityListBoxAbilityPanel* panel : abilityPanels)
    {
        // Reset drops the stored choice instead of storing the default, so the ability follows its
        // definition again. The other button stores Quick explicitly for each row, including
        // abilities that are quick cast by default.
        if (&button == &resetAllButton)
            preferences.ForgetCastBehavoir(panel->GetAbilityDefId());
        else
            preferences.SetCastBehavoir(panel->GetAbilityDefId(), UseAbilityInputCastBehavoir::Quick);
    }
}

bool AdvancedCastingAbilityListBoxGroupPanel::IsButtonSelected(const Window& window) const
{
    if (&window == &toggleExpandedButton)
        return expanded;
    if (&window == &setAllQuickCastButton)
        return AreAllQuickCast();
    ASSERT_AS(false, "false");
    return false;
}

bool AdvancedCastingAbilityListBoxGroupPanel::IsAbilityPanelVisible(const Window& window) const
{
    // One callback serves all the rows, and they share one answer, the expanded flag. The search
    // only confirms that the window is a row of this group; a stranger is asserted and hidden.
    for (const AdvancedCastingAbilityListBoxAbilityPanel* panel : abilityPanels)
    {
        if (panel == &window)
            return expanded;
    }
    ASSERT_AS(false, "_abilityPanels.Contains(window)");
    return false;
}
