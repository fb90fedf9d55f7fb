/*
 * Fills the list with one item per casting group and gives each item a group panel as its window.
 * The list serves as its own item window factory: Sync packs the group type and the hero's
 * definition index into the item, and CreateItemWindow unpacks them into a panel styled from the
 * shared template. The item's height and drawing are left to that panel.
 */
#include "Game/Window/Options/AdvancedCastingAbilityListBox.h"

#include "Core/Archive/ArchivableImage.h"
#include "Core/Utility/Output.h"
#include "Core/Window/ListBoxItem.h"
#include "Game/Entity/EntityDef.h"
#include "Game/World/Const/HeroConstData.h"
#include "Game/World/WorldConst.h"

AdvancedCastingAbilityListBox::AdvancedCastingAbilityListBox()
    : ScreenListBox(kWindowName)
{
    SetItemWindowFactory(this);
}

AdvancedCastingAbilityListBox::~AdvancedCastingAbilityListBox()
{
    // The groups go while the factory that deletes them is still whole.
    ClearItems();
}

void AdvancedCastingAbilityListBox::Sync()
{
    // The group type travels as the item's data and comes back as the cast in CreateItemWindow.
    // The text stays empty because the panel draws the name itself.
    AddItemWithText("", static_cast<int32_t>(AdvancedCastingGroupType::Glyphs));
    AddItemWithText("", static_cast<int32_t>(AdvancedCastingGroupType::Items));
    if (g_worldConst == nullptr)
        return;
    for (const HeroEntry& entry : g_worldConst->hero.hero)
    {
        if (entry.isPreRelease)
            continue;
        // A name of no definition is reported ("EntityDefId not found: %s") and answers -1.
        const int32_t index = entry.id.Index();
        // An index of -1 still adds an item; its panel then leaves the hero id unset and creates
        // no rows.
        AddItemWithText("", static_cast<int32_t>(AdvancedCastingGroupType::Hero), index);
    }
}

void AdvancedCastingAbilityListBox::ClearGroups()
{
    ClearItems();
    SelectIndex(-1);
    UpdateItemLayout();
}

AdvancedCastingAbilityListBoxGroupPanel* AdvancedCastingAbilityListBox::GetGroupPanel(int32_t index) const
{
    const ListBoxItem* item = ItemAt(index);
    return item != nullptr ? static_cast<AdvancedCastingAbilityListBoxGroupPanel*>(item->proxyWindow) : nullptr;
}

int32_t AdvancedCastingAbilityListBox::ItemHeight(const ListBoxItem& item, int32_t) const
{
    // An item that has no window takes no height.
    const auto* panel = static_cast<const AdvancedCastingAbilityListBoxGroupPanel*>(item.proxyWindow);
    return panel != nullptr ? panel->ItemHeight() : 0;
}

void AdvancedCastingAbilityListBox::RenderItem(const WindowRenderContext&, ListBoxItem&, const Rect&)
{
}

void AdvancedCastingAbilityListBox::OnDefsLoaded()
{
    ScreenListBox::OnDefsLoaded();
    for (int32_t i = 0; i < ItemCount(); ++i)
    {
        if (AdvancedCastingAbilityListBoxGroupPanel* panel = GetGroupPanel(i))
            CopyArchivable(panel->GetGroupPanelDef(), templateGroupPanel.GetGroupPanelDef());
    }
}

Window* AdvancedCastingAbilityListBox::CreateItemWindow(ListBox&, ListBoxItem& item)
{
    auto* panel = new AdvancedCastingAbilityListBoxGroupPanel(
        *this, item, static_cast<AdvancedCastingGroupType>(item.data), item.userValue1);
    CopyArchivable(panel->GetGroupPanelDef(), templateGroupPanel.GetGroupPanelDef());
    // Rows are made only once the panel is constructed and styled; the panel's own constructor
    // makes none.
    panel->CreateAbilityPanels();
    return panel;
}

void AdvancedCastingAbilityListBox::DestroyItemWindow(ListBox&, Window& window)
{
    auto* panel = static_cast<AdvancedCastingAbilityListBoxGroupPanel*>(&window);
    // The rows must go before the delete, as the panel's destructor asserts that none are left.
    panel->DestroyAbilityPanels();
    delete panel;
}
