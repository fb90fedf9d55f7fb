// The key-binding list ("RebindKeysListBox"): one collapsible group per shown input group, Ability
// to Other (never Debug, nor MouseX and MouseY, which are in no group), each item's window a group
// panel copied from "templateKeybindGroupPanel". A collapsed item is the shared "defaultSize" high;
// an expanded one grows by one "stride" per key panel; both at the layout scale. The groups are
// added once, at set-up, and stay until teardown, so each keeps its expanded state across openings
// of the options dialog. The game inputs' refresh after a preference change lays the items out
// again: the texts are read when drawn. Main thread only.
#pragma once

#include "Core/Window/ListBoxItemWindowFactory.h"
#include "Game/Window/Options/KeybindGroupPanel.h"
#include "Game/Window/Options/RebindKeysListBoxDef.h"
#include "Game/Window/Options/RebindKeysListBoxInputs.h"
#include "Game/Window/Screen/ScreenListBox.h"

#include <cstdint>

class GameInputStrings;
class KeybindChangeMappingDialog;

class RebindKeysListBox : public ScreenListBox, public RebindKeysListBoxInputs, private ListBoxItemWindowFactory
{
public:
    static constexpr const char* kWindowName = "RebindKeysListBox";
    // Ability to Other.
    static constexpr int32_t kShownGroupCount = 9;

    RebindKeysListBox();
    ~RebindKeysListBox() override;
    RebindKeysListBox(const RebindKeysListBox&) = delete;
    RebindKeysListBox& operator=(const RebindKeysListBox&) = delete;

    // One item per shown group, in enumeration order.
    void SyncGroups();
    // Every item gone, no selection, the layout recomputed.
    void ClearGroups();
    // The items laid out again.
    void Refresh() override;

    // Not owned; null leaves the texts empty.
    void SetInputStrings(const GameInputStrings* strings) { inputStrings = strings; }
    const GameInputStrings* InputStrings() const { return inputStrings; }
    // Not owned; the rebind buttons start it.
    void SetChangeMappingDialog(KeybindChangeMappingDialog* dialog) { changeMappingDialog = dialog; }
    KeybindChangeMappingDialog* ChangeMappingDialog() const { return changeMappingDialog; }

    int32_t ItemHeight(const ListBoxItem& item, int32_t width) const override;
    // The group panels draw the items.
    void RenderItem(const WindowRenderContext& context, ListBoxItem& item, const Rect& rect) override;

    // The group panel of item index; null outside the list.
    KeybindGroupPanel* GetGroupPanel(int32_t index) const;
    RebindKeysListBoxDef& GetRebindKeysListBoxDef() { return rebindDef; }
    KeybindGroupPanel& GetTemplateGroupPanel() { return templateGroupPanel; }

private:
    Window* CreateItemWindow(ListBox& listBox, ListBoxItem& item) override;
    void DestroyItemWindow(ListBox& listBox, Window& window) override;

    const GameInputStrings* inputStrings = nullptr;
    KeybindChangeMappingDialog* changeMappingDialog = nullptr;
    KeybindGroupPanel templateGroupPanel;
    RebindKeysListBoxDef rebindDef{GetDef(), templateGroupPanel.GetGroupPanelDef()};
};
