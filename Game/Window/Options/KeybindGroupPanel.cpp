/*
 * Shows one group of key bindings as a list item: a header with a toggle and a name, and a row for
 * each input of the group. The list creates the panel, then CreateKeyPanels fills it, and
 * DestroyKeyPanels must run before destruction. The expanded flag drives both the toggle's active
 * look and the rows' visibility; collapsing hides rows without deleting them. Names and
 * descriptions come from the list's input strings at each question.
 */
#include "Game/Window/Options/KeybindGroupPanel.h"

#include "Core/Archive/ArchivableImage.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Input/GameInputStrings.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/Options/KeybindGroupPanelSharedDef.h"
#include "Game/Window/Options/RebindKeysListBox.h"

// Used alone it leaves listBox, sharedDef and item null, which is why the other methods check them
// before use.
KeybindGroupPanel::KeybindGroupPanel()
    : ScreenPanel(kWindowName, groupPanelDef)
{
    // The list places its item windows; the definition holds no layout of its own.
    groupPanelDef.isLayoutSetByCode = true;
    toggleExpandedButton.SetPressedCallback(&togglePressed);
    toggleExpandedButton.SetActiveCallback(&selected);
    nameLabel.SetTextCallback(&nameLabelCallbacks);
    nameLabel.SetInfoCardCallback(&nameLabelCallbacks);
    AddChild(toggleExpandedButton);
    AddChild(nameLabel);
}

KeybindGroupPanel::KeybindGroupPanel(RebindKeysListBox& listBox_, const KeybindGroupPanelSharedDef& sharedDef_,
                                     ListBoxItem& item_, GameInputGroup group_)
    : KeybindGroupPanel()
{
    // The delegated constructor has already wired the header; these pointers are borrowed, so what
    // they point to must outlive the panel.
    listBox = &listBox_;
    sharedDef = &sharedDef_;
    item = &item_;
    group = group_;
}

KeybindGroupPanel::~KeybindGroupPanel()
{
    // Rows left over are reported and then still destroyed, so they neither leak nor stay attached
    // as children.
    if (!ASSERT_AS(keyPanels.IsEmpty(), "keyPanels.IsEmpty()"))
        DestroyKeyPanels();
    RemoveChild(nameLabel);
    RemoveChild(toggleExpandedButton);
}

void KeybindGroupPanel::CreateKeyPanels()
{
    if (!ASSERT_AS(keyPanels.IsEmpty(), "keyPanels.IsEmpty()") || listBox == nullptr || sharedDef == nullptr)
        return;
    // Every row a deep copy of the template's definition, its children's too.
    ArchivableImage image;
    // The template is written once and the image read back for each row, so later changes to the
    // template don't reach rows already made.
    image.Write(&keyPanelTemplate.GetKeyPanelDef());
    const std::span<const GameInputId> ids = GetInputIds(group);
    for (int32_t i = 0; i < static_cast<int32_t>(ids.size()); ++i)
    {
        auto* panel = new KeybindKeyPanel(*listBox, sharedDef->keyPanel, i, ids[i]);
        // Read before the row is added, so it joins the panel with its definition already filled
        // in.
        image.Read(&panel->GetKeyPanelDef());
        // The row enters keyPanels before it gets the visibility callback, because
        // IsKeyPanelVisible searches that list and reports a window it can't find.
        keyPanels.PushBack(panel);
        panel->SetVisibleCallback(&keyPanelVisible);
        AddChild(*panel);
    }
}

void KeybindGroupPanel::DestroyKeyPanels()
{
    for (KeybindKeyPanel* panel : keyPanels)
    {
        // Detached before it is deleted, so the panel never holds a freed child.
        RemoveChild(*panel);
        delete panel;
    }
    keyPanels.Clear();
}

void KeybindGroupPanel::OnRender(const WindowRenderContext& context)
{
    ++renderCount;
    // The template panel belongs to no list and has no item, so it draws no underlay.
    if (listBox != nullptr && item != nullptr)
        listBox->RenderItemUnderlay(context, *item, Area(), InteractionState(Area(), context, IsEnabled()));
}

void KeybindGroupPanel::OnTogglePressed(Button& button, ButtonPressType)
{
    if (!ASSERT_AS(&button == &toggleExpandedButton, "false"))
        return;
    // Flipped before the list is asked for a new layout, so that layout can already go by the new
    // state.
    expanded = !expanded;
    if (listBox != nullptr)
        listBox->UpdateItemLayout();
}

bool KeybindGroupPanel::IsSelected(const Window& window) const
{
    if (!ASSERT_AS(&window == &toggleExpandedButton, "false"))
        return false;
    return expanded;
}

bool KeybindGroupPanel::IsKeyPanelVisible(const Window& window) const
{
    // All rows share one callback, so the asking window is matched by address; a match is visible
    // only while the group is expanded.
    for (const KeybindKeyPanel* panel : keyPanels)
    {
        if (panel == &window)
            return expanded;
    }
    ASSERT_AS(false, "foundWindow");
    return true;
}

void KeybindGroupPanel::NameLabelCallbacks::FillText(const Window& window, char* buffer, int32_t capacity) const
{
    const GameInputStrings* strings = owner.listBox != nullptr ? owner.listBox->InputStrings() : nullptr;
    // Without a list, strings or room in the buffer, nothing is written to it.
    if (!ASSERT_AS(&window == &owner.nameLabel, "false") || strings == nullptr || capacity <= 0)
        return;
    StringCopy(buffer, capacity, strings->GetGroupName(owner.group));
}

void KeybindGroupPanel::NameLabelCallbacks::FillGameInfoCard(Window& window, GameInfoCard& card, const Point&)
{
    const GameInputStrings* strings = owner.listBox != nullptr ? owner.listBox->InputStrings() : nullptr;
    if (!ASSERT_AS(&window == &owner.nameLabel, "false") || strings == nullptr)
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    // Anchored to the label's own area, not to the cursor, whose position is ignored.
    renderer.SetAnchor(GameInfoCardAnchorType::TopLeft, window.Area());
    renderer.AddTitle(GameInfoCardTitleType::Standard, nullptr, strings->GetGroupName(owner.group));
    renderer.BeginSection();
    renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                              strings->GetGroupDescription(owner.group));
}
