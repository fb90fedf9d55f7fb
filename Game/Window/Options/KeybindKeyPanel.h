// One input's row of the key-binding list ("KeybindKeyPanel"): its name, the primary and secondary
// binding buttons, each starting the capture dialog for its position, and a clear button after
// each. It keeps no binding: every text is read from the game inputs when drawn. Placed by its
// group's shared placement, index strides down from the first row. The template each group copies
// has no placement, no list and no input. Main thread only.
#pragma once

#include "Core/Window/ButtonPressedMethod.h"
#include "Game/Input/GameInputId.h"
#include "Game/Window/Options/KeybindKeyPanelDef.h"
#include "Game/Window/Options/RebindKeyButton.h"
#include "Game/Window/Options/RebindKeyLabel.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class GameInputStrings;
class KeybindKeyPanelPlacement;
class RebindKeysListBox;

class KeybindKeyPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "KeybindKeyPanel";
    static constexpr GameInputId kNoInput = static_cast<GameInputId>(-1);

    // The template: no list, no placement, index and input -1.
    KeybindKeyPanel();
    // listBox and placement: not owned, outlive the panel.
    KeybindKeyPanel(RebindKeysListBox& listBox, const KeybindKeyPanelPlacement& placement, int32_t index,
                    GameInputId id);
    ~KeybindKeyPanel() override;
    KeybindKeyPanel(const KeybindKeyPanel&) = delete;
    KeybindKeyPanel& operator=(const KeybindKeyPanel&) = delete;

    // "topLeftBegin" moved down by index strides, of the placement's size, from the parent's
    // top-left corner at the layout scale; without a placement reported and left where it is.
    void OnParentAreaChanged() override;

    GameInputId GetInputId() const { return inputId; }
    int32_t GetIndex() const { return index; }
    // The list's strings; null for the template or a list without them.
    const GameInputStrings* InputStrings() const;

    KeybindKeyPanelDef& GetKeyPanelDef() { return keyPanelDef; }
    RebindKeyLabel& GetInputNameLabel() { return inputNameLabel; }
    RebindKeyButton& GetRebindPrimaryButton() { return rebindPrimaryButton; }
    ScreenButton& GetClearPrimaryButton() { return clearPrimaryButton; }
    RebindKeyButton& GetRebindSecondaryButton() { return rebindSecondaryButton; }
    ScreenButton& GetClearSecondaryButton() { return clearSecondaryButton; }

private:
    void OnButtonPressed(Button& button, ButtonPressType pressType);

    RebindKeysListBox* listBox = nullptr;
    const KeybindKeyPanelPlacement* placement = nullptr;
    int32_t index = -1;
    GameInputId inputId = kNoInput;
    RebindKeyLabel inputNameLabel{*this};
    RebindKeyButton rebindPrimaryButton{*this, true};
    ScreenButton clearPrimaryButton{"clearPrimaryButton"};
    RebindKeyButton rebindSecondaryButton{*this, false};
    ScreenButton clearSecondaryButton{"clearSecondaryButton"};
    ButtonPressedMethod<&KeybindKeyPanel::OnButtonPressed> buttonPressed{*this};
    KeybindKeyPanelDef keyPanelDef{{inputNameLabel.GetDef(), rebindPrimaryButton.GetDef(), clearPrimaryButton.GetDef(),
                                    rebindSecondaryButton.GetDef(), clearSecondaryButton.GetDef()}};
};
