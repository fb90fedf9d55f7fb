// The small modal dialog that rebinds one position of a game input ("KeybindChangeMappingDialog"):
// BeginMappingRequest shows it with its instructions and asks the input system for the next key or
// mouse button the player releases. Escape closes it unchanged; a lone Ctrl or Shift release keeps
// it waiting; any other binding is looked for among every other input (Debug ones too, in id
// order). Without other users it is stored at once and the dialog closes; with them the dialog names
// them and waits for keep (store it, the others keep it too), clear (take it off the others, then
// store it) or cancel. Hiding or destroying the dialog ends a request still in progress. The game
// inputs and the input system are the global ones; the input names come from the strings given.
// Main thread only.
#pragma once

#include "Core/Input/InputMapping.h"
#include "Core/Input/InputMappingRequestCallback.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Input/GameInputId.h"
#include "Game/Window/Options/KeybindChangeMappingDialogDef.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenLabel.h"
#include "Game/Window/Screen/ScreenModalDialog.h"
#include "Game/Window/Screen/ScreenTextCallback.h"

#include <cstdint>

class GameInputStrings;

class KeybindChangeMappingDialog : public ScreenModalDialog, private InputMappingRequestCallback
{
public:
    static constexpr const char* kWindowName = "KeybindChangeMappingDialog";

    KeybindChangeMappingDialog();
    ~KeybindChangeMappingDialog() override;
    KeybindChangeMappingDialog(const KeybindChangeMappingDialog&) = delete;
    KeybindChangeMappingDialog& operator=(const KeybindChangeMappingDialog&) = delete;

    // Not owned; null leaves the names empty.
    void SetInputStrings(const GameInputStrings* strings) { inputStrings = strings; }

    // mappingIndex: 0 for the primary binding, 1 for the secondary. An id outside the inputs or
    // another position is reported and nothing starts.
    void BeginMappingRequest(GameInputId id, int32_t mappingIndex);
    // The input system's hand-over of the released binding.
    void OnMappingCaptured(const InputMapping& mapping);

    GameInputId GetInputId() const { return inputId; }
    int32_t GetMappingIndex() const { return mappingIndex; }
    const InputMapping& GetCapturedMapping() const { return capturedMapping; }
    const DynamicVector<GameInputId>& GetDuplicates() const { return duplicates; }

    KeybindChangeMappingDialogDef& GetKeybindChangeMappingDialogDef() { return dialogDef; }
    ScreenLabel& GetInstructionsLabel() { return instructionsLabel; }
    ScreenLabel& GetHasDuplicatesLabel() { return hasDuplicatesLabel; }
    ScreenButton& GetKeepDuplicatesButton() { return keepDuplicatesButton; }
    ScreenButton& GetClearDuplicatesButton() { return clearDuplicatesButton; }
    ScreenButton& GetCancelButton() { return cancelButton; }

    void OnVisibleChanged() override;

private:
    class LabelText final : public ScreenTextCallback
    {
    public:
        explicit LabelText(const KeybindChangeMappingDialog& owner_)
            : owner(owner_)
        {
        }
        void FillText(const Window& window, char* buffer, int32_t capacity) const override;

    private:
        const KeybindChangeMappingDialog& owner;
    };

    void OnMappingRequested(const InputMapping& mapping) override { OnMappingCaptured(mapping); }
    void StartRequest();
    void EndRequest();
    bool HasDuplicates() const { return !duplicates.IsEmpty(); }
    const char* InputName(GameInputId id) const;
    void FillDuplicatesText(char* buffer, int32_t capacity) const;
    // The captured binding set on the rebound input, then the dialog closed.
    void StoreAndClose();
    void ClearDuplicates();
    void OnButtonPressed(Button& button, ButtonPressType pressType);

    const GameInputStrings* inputStrings = nullptr;
    GameInputId inputId = static_cast<GameInputId>(0);
    int32_t mappingIndex = 0;
    InputMapping capturedMapping;
    DynamicVector<GameInputId> duplicates;
    bool isRequestActive = false;
    ScreenLabel instructionsLabel{"instructionsLabel"};
    ScreenLabel hasDuplicatesLabel{"hasDuplicatesLabel"};
    ScreenButton keepDuplicatesButton{"keepDuplicatesButton"};
    ScreenButton clearDuplicatesButton{"clearDuplicatesButton"};
    ScreenButton cancelButton{"cancelButton"};
    LabelText labelText{*this};
    ButtonPressedMethod<&KeybindChangeMappingDialog::OnButtonPressed> buttonPressed{*this};
    WindowFlagMethod<&KeybindChangeMappingDialog::HasDuplicates> duplicatesVisible{*this};
    KeybindChangeMappingDialogDef dialogDef{GetDef(),
                                            instructionsLabel.GetDef(),
                                            hasDuplicatesLabel.GetDef(),
                                            keepDuplicatesButton.GetDef(),
                                            clearDuplicatesButton.GetDef(),
                                            cancelButton.GetDef()};
};
