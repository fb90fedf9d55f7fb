/*
 * Serves as its own item window factory: SyncGroups adds items whose data is the group number,
 * CreateItemWindow turns each into a group panel copied from the template, and ItemHeight sizes it
 * from the shared geometry. DestroyItemWindow takes the same panels apart.
 */
#include "Game/Window/Options/RebindKeysListBox.h"

#include "Core/Archive/ArchivableImage.h"
#include "Core/Window/ListBoxItem.h"

RebindKeysListBox::RebindKeysListBox()
    : ScreenListBox(kWindowName)
{
    SetItemWindowFactory(this);
}

RebindKeysListBox::~RebindKeysListBox()
{
    // The groups go while the factory that deletes them is still whole.
    ClearItems();
}

void RebindKeysListBox::SyncGroups()
{
    // Existing items are not cleared here, so ClearGroups belongs before a repeated call.
    for (int32_t group = 0; group < kShownGroupCount; ++group)
        AddItem(group);
}

void RebindKeysListBox::ClearGroups()
{
    ClearItems();
    SelectIndex(-1);
    UpdateItemLayout();
}

void RebindKeysListBox::Refresh()
{
    UpdateItemLayout();
}

KeybindGroupPanel* RebindKeysListBox::GetGroupPanel(int32_t index) const
{
    const ListBoxItem* item = ItemAt(index);
    return item != nullptr ? static_cast<KeybindGroupPanel*>(item->proxyWindow) : nullptr;
}

int32_t RebindKeysListBox::ItemHeight(const ListBoxItem& item, int32_t) const
{
    const auto* panel = static_cast<const KeybindGroupPanel*>(item.proxyWindow);
    const KeybindGroupPanelSharedDef& shared = rebindDef.sharedDef;
    int32_t height = shared.defaultSize.height;
    if (panel != nullptr && panel->IsExpanded() && panel->KeyPanelCount() > 0)
        height += panel->KeyPanelCount() * shared.keyPanel.stride;
    // With a default height of 40, a stride of 30 and 5 key panels, an expanded item is 190 high;
    // at scale 0.75 that is 142.5, cut to 142.
    const int32_t scaled = static_cast<int32_t>(static_cast<float>(height) * LayoutScale());
    // Data may hold a negative size; no item is less than empty.
    return scaled > 0 ? scaled : 0;
}

void RebindKeysListBox::RenderItem(const WindowRenderContext&, ListBoxItem&, const Rect&)
{
}

Window* RebindKeysListBox::CreateItemWindow(ListBox&, ListBoxItem& item)
{
    auto* panel = new KeybindGroupPanel(*this, rebindDef.sharedDef, item, static_cast<GameInputGroup>(item.data));
    // A deep copy of the template's definition, its children's and its row template's too.
    CopyArchivable(panel->GetGroupPanelDef(), templateGroupPanel.GetGroupPanelDef());
    // Comes after the copy, so the key panels are made with the row template already filled in.
    panel->CreateKeyPanels();
    return panel;
}

void RebindKeysListBox::DestroyItemWindow(ListBox&, Window& window)
{
    auto* panel = static_cast<KeybindGroupPanel*>(&window);
    panel->DestroyKeyPanels();
    delete panel;
}
