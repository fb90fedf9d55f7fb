// The advanced casting list (window "ScreenListBox"): the glyphs' group, the items' group, then one
// group per hero of the world constants' hero list that is not held back before its release, each
// item's window a group copied from "groupPanelTemplate" (copied again into every group when the
// definitions are read again). Built once at set-up, all collapsed, and emptied at teardown, so a
// group stays expanded across openings of the options dialog. Main thread only.
#pragma once

#include "Core/Window/ListBoxItemWindowFactory.h"
#include "Game/Window/Options/AdvancedCastingAbilityListBoxDef.h"
#include "Game/Window/Options/AdvancedCastingAbilityListBoxGroupPanel.h"
#include "Game/Window/Screen/ScreenListBox.h"

#include <cstdint>

class AdvancedCastingAbilityListBox : public ScreenListBox, private ListBoxItemWindowFactory
{
public:
    static constexpr const char* kWindowName = "ScreenListBox";

    AdvancedCastingAbilityListBox();
    ~AdvancedCastingAbilityListBox() override;
    AdvancedCastingAbilityListBox(const AdvancedCastingAbilityListBox&) = delete;
    AdvancedCastingAbilityListBox& operator=(const AdvancedCastingAbilityListBox&) = delete;

    // The groups added; a hero the definitions do not hold is reported and its group is empty.
    void Sync();
    // Every item gone, no selection, the layout recomputed.
    void ClearGroups();

    int32_t ItemHeight(const ListBoxItem& item, int32_t width) const override;
    // The group panels draw the items.
    void RenderItem(const WindowRenderContext& context, ListBoxItem& item, const Rect& rect) override;
    void OnDefsLoaded() override;

    // Null outside the list.
    AdvancedCastingAbilityListBoxGroupPanel* GetGroupPanel(int32_t index) const;
    AdvancedCastingAbilityListBoxDef& GetAdvancedCastingDef() { return castingDef; }
    AdvancedCastingAbilityListBoxGroupPanel& GetTemplateGroupPanel() { return templateGroupPanel; }

private:
    Window* CreateItemWindow(ListBox& listBox, ListBoxItem& item) override;
    void DestroyItemWindow(ListBox& listBox, Window& window) override;

    AdvancedCastingAbilityListBoxGroupPanel templateGroupPanel;
    AdvancedCastingAbilityListBoxDef castingDef{GetDef(), templateGroupPanel.GetGroupPanelDef()};
};
