// One group of the key-binding list ("KeybindGroupPanel"), the window of its list item: a toggle
// button that expands and collapses it, drawn selected while expanded, the group's name (its card
// the group's name and description) and one key panel per input of the group, shown only while
// expanded. The key panels are copies of "keyPanelTemplate", which is never shown. The list's own
// template group has no list, no item and no group. Main thread only.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Input/GameInputGroup.h"
#include "Game/Window/Options/KeybindGroupPanelDef.h"
#include "Game/Window/Options/KeybindKeyPanel.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenInfoCardCallback.h"
#include "Game/Window/Screen/ScreenLabel.h"
#include "Game/Window/Screen/ScreenPanel.h"
#include "Game/Window/Screen/ScreenTextCallback.h"

#include <cstdint>

class KeybindGroupPanelSharedDef;
class ListBoxItem;
class RebindKeysListBox;

class KeybindGroupPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "KeybindGroupPanel";

    // The list's template.
    KeybindGroupPanel();
    // listBox, sharedDef and item: not owned, outlive the panel.
    KeybindGroupPanel(RebindKeysListBox& listBox, const KeybindGroupPanelSharedDef& sharedDef, ListBoxItem& item,
                      GameInputGroup group);
    // Its key panels must be gone ("keyPanels.IsEmpty()").
    ~KeybindGroupPanel() override;
    KeybindGroupPanel(const KeybindGroupPanel&) = delete;
    KeybindGroupPanel& operator=(const KeybindGroupPanel&) = delete;

    // One key panel per input of the group, copies of the key panel template; only once
    // ("keyPanels.IsEmpty()").
    void CreateKeyPanels();
    // Takes off and deletes every key panel.
    void DestroyKeyPanels();

    // The list's item underlay in the interaction state; counted, for the frame loop's checks.
    void OnRender(const WindowRenderContext& context) override;
    int32_t RenderCount() const { return renderCount; }

    GameInputGroup GetGroup() const { return group; }
    bool IsExpanded() const { return expanded; }
    int32_t KeyPanelCount() const { return keyPanels.Count(); }
    KeybindKeyPanel& GetKeyPanel(int32_t index) { return *keyPanels[index]; }
    RebindKeysListBox* GetListBox() const { return listBox; }

    KeybindGroupPanelDef& GetGroupPanelDef() { return groupPanelDef; }
    ScreenButton& GetToggleExpandedButton() { return toggleExpandedButton; }
    ScreenLabel& GetNameLabel() { return nameLabel; }
    KeybindKeyPanel& GetKeyPanelTemplate() { return keyPanelTemplate; }

private:
    class NameLabelCallbacks final : public ScreenTextCallback, public ScreenInfoCardCallback
    {
    public:
        explicit NameLabelCallbacks(const KeybindGroupPanel& owner_)
            : owner(owner_)
        {
        }
        void FillText(const Window& window, char* buffer, int32_t capacity) const override;
        void FillGameInfoCard(Window& window, GameInfoCard& card, const Point& cursor) override;

    private:
        const KeybindGroupPanel& owner;
    };

    void OnTogglePressed(Button& button, ButtonPressType pressType);
    bool IsSelected(const Window& window) const;
    bool IsKeyPanelVisible(const Window& window) const;

    RebindKeysListBox* listBox = nullptr;
    const KeybindGroupPanelSharedDef* sharedDef = nullptr;
    ListBoxItem* item = nullptr;
    GameInputGroup group = GameInputGroup::Invalid;
    bool expanded = false;
    int32_t renderCount = 0;
    DynamicVector<KeybindKeyPanel*> keyPanels;
    ScreenButton toggleExpandedButton{"toggleExpandedButton"};
    ScreenLabel nameLabel{"NameLabel"};
    KeybindKeyPanel keyPanelTemplate;
    NameLabelCallbacks nameLabelCallbacks{*this};
    ButtonPressedMethod<&KeybindGroupPanel::OnTogglePressed> togglePressed{*this};
    WindowFlagMethod<&KeybindGroupPanel::IsSelected> selected{*this};
    WindowFlagMethod<&KeybindGroupPanel::IsKeyPanelVisible> keyPanelVisible{*this};
    KeybindGroupPanelDef groupPanelDef{
        {toggleExpandedButton.GetDef(), nameLabel.GetDef(), keyPanelTemplate.GetKeyPanelDef()}};
};
