// The options dialog's key-binding page: the four group labels of the ability keys (special,
// glyph, item, quest), each with its group's card, the sixteen buttons of the ability bar's picture
// and the key-binding list, which the wheel scrolls. Its restore-defaults gives every game input
// its default mappings again. Main thread only.
#pragma once

#include "Game/Window/Options/KeybindUseAbilityButton.h"
#include "Game/Window/Options/OptionsDialogKeyBindPanelDef.h"
#include "Game/Window/Options/OptionsSettingsPanel.h"
#include "Game/Window/Options/RebindKeysListBox.h"
#include "Game/Window/Screen/ScreenInfoCardCallback.h"
#include "Game/Window/Screen/ScreenLabel.h"

#include <array>

class GameInputStrings;
class KeybindChangeMappingDialog;

class OptionsDialogKeyBindPanel : public OptionsSettingsPanel
{
public:
    static constexpr int32_t kUseAbilityButtonCount = OptionsDialogKeyBindPanelDef::kUseAbilityButtonCount;

    // dialog: not owned, outlives the page.
    explicit OptionsDialogKeyBindPanel(OptionsDialog& dialog);
    ~OptionsDialogKeyBindPanel() override;

    // Every input of the game inputs, when there are any, takes its default mappings.
    void RestoreDefaults() override;
    // Scrolls the list; always taken.
    bool OnMouseWheelMoved(const MouseWheelEvent& event) override;

    // The list's groups, added once; emptied again at teardown.
    void Setup();
    void Teardown();

    // Not owned; null leaves the texts empty.
    void SetInputStrings(const GameInputStrings* strings);
    // Not owned; the rebind buttons and the ability bar buttons start it.
    void SetChangeMappingDialog(KeybindChangeMappingDialog* dialog);

    OptionsDialogKeyBindPanelDef& GetKeyBindPanelDef() { return keyBindPanelDef; }
    ScreenLabel& GetSpecialGroupLabel() { return specialGroupLabel; }
    ScreenLabel& GetGlyphGroupLabel() { return glyphGroupLabel; }
    ScreenLabel& GetItemGroupLabel() { return itemGroupLabel; }
    ScreenLabel& GetQuestGroupLabel() { return questGroupLabel; }
    KeybindUseAbilityButton& GetUseAbilityButton(int32_t index) { return useAbilityButtons[index]; }
    RebindKeysListBox& GetListBox() { return listBox; }

private:
    static std::array<ScreenButtonDef*, kUseAbilityButtonCount> UseAbilityButtonDefs(
        std::array<KeybindUseAbilityButton, kUseAbilityButtonCount>& buttons);

    class GroupLabelCard final : public ScreenInfoCardCallback
    {
    public:
        explicit GroupLabelCard(const OptionsDialogKeyBindPanel& owner_)
            : owner(owner_)
        {
        }
        void FillGameInfoCard(Window& window, GameInfoCard& card, const Point& cursor) override;

    private:
        const OptionsDialogKeyBindPanel& owner;
    };

    const GameInputStrings* inputStrings = nullptr;
    ScreenLabel specialGroupLabel{"specialUseAbilityPanelGroupLabel"};
    ScreenLabel glyphGroupLabel{"glyphUseAbilityPanelGroupLabel"};
    ScreenLabel itemGroupLabel{"itemUseAbilityPanelGroupLabel"};
    ScreenLabel questGroupLabel{"questUseAbilityPanelGroupLabel"};
    std::array<KeybindUseAbilityButton, kUseAbilityButtonCount> useAbilityButtons;
    RebindKeysListBox listBox;
    GroupLabelCard groupLabelCard{*this};
    OptionsDialogKeyBindPanelDef keyBindPanelDef{
        {specialGroupLabel.GetDef(), glyphGroupLabel.GetDef(), itemGroupLabel.GetDef(), questGroupLabel.GetDef(),
         UseAbilityButtonDefs(useAbilityButtons), listBox.GetRebindKeysListBoxDef()}};
};
