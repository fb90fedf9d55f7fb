/*
 * Runs a rebind as a small state machine: waiting for a binding, then either stored at once or
 * held while the player decides about duplicates. BeginMappingRequest resets the state and starts
 * the capture, OnMappingCaptured judges what arrives, and the buttons finish the case with
 * duplicates. The duplicates list is the shared state: while it is empty the duplicates label and
 * the three buttons stay hidden, and once filled it supplies their text and the inputs to clear.
 * No input's bindings change before StoreAndClose or ClearDuplicates.
 */
#include "Game/Window/Options/KeybindChangeMappingDialog.h"

#include "Core/Input/InputSystem.h"
#include "Core/String/DynamicString.h"
#include "Core/String/IntegerText.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputStrings.h"
#include "Game/Input/GameInputs.h"

KeybindChangeMappingDialog::KeybindChangeMappingDialog()
    : ScreenModalDialog(kWindowName)
{
    instructionsLabel.SetTextCallback(&labelText);
    hasDuplicatesLabel.SetTextCallback(&labelText);
    hasDuplicatesLabel.SetVisibleCallback(&duplicatesVisible);
    // One visibility callback serves the label and all three buttons, so they appear together as
    // soon as a duplicate is found.
    for (ScreenButton* button : {&keepDuplicatesButton, &clearDuplicatesButton, &cancelButton})
    {
        button->SetPressedCallback(&buttonPressed);
        button->SetVisibleCallback(&duplicatesVisible);
    }
    ContentPanel().AddChild(instructionsLabel);
    ContentPanel().AddChild(hasDuplicatesLabel);
    ContentPanel().AddChild(keepDuplicatesButton);
    ContentPanel().AddChild(clearDuplicatesButton);
    ContentPanel().AddChild(cancelButton);
}

KeybindChangeMappingDialog::~KeybindChangeMappingDialog()
{
    // Comes first because the input system was given a pointer to this dialog and must not call it
    // during or after the teardown.
    EndRequest();
    ContentPanel().RemoveChild(cancelButton);
    ContentPanel().RemoveChild(clearDuplicatesButton);
    ContentPanel().RemoveChild(keepDuplicatesButton);
    ContentPanel().RemoveChild(hasDuplicatesLabel);
    ContentPanel().RemoveChild(instructionsLabel);
    // The callbacks die with the dialog; a button's pressed callback is set once for its life.
    for (ScreenButton* button : {&keepDuplicatesButton, &clearDuplicatesButton, &cancelButton})
        button->SetVisibleCallback(nullptr);
    hasDuplicatesLabel.SetVisibleCallback(nullptr);
    hasDuplicatesLabel.SetTextCallback(nullptr);
    instructionsLabel.SetTextCallback(nullptr);
}

void KeybindChangeMappingDialog::BeginMappingRequest(GameInputId id, int32_t newMappingIndex)
{
    // Checked before any state changes, so a rejected call leaves an earlier request and its
    // captured binding as they were.
    if (!ASSERT_AS(static_cast<int32_t>(id) >= 0 && static_cast<int32_t>(id) < kGameInputIdCount,
                   "id >= 0 && id < kGameInputIdCount") ||
        !ASSERT_AS(newMappingIndex == 0 || newMappingIndex == 1, "mappingIndex == 0 || mappingIndex == 1"))
        return;
    inputId = id;
    mappingIndex = newMappingIndex;
    // Leftovers of the previous rebind go before the dialog is shown; otherwise its duplicates
    // label and buttons would show during the new capture.
    capturedMapping = InputMapping();
    duplicates.Clear();
    StartRequest();
    SetVisible(true);
}

void KeybindChangeMappingDialog::StartRequest()
{
    if (!ASSERT(g_inputSystem != NULL))
        return;
    g_inputSystem->BeginMappingRequest(this);
    isRequestActive = true;
}

void KeybindChangeMappingDialog::EndRequest()
{
    // Only a request of this dialog's own is ended: the input system has one at a time.
    if (!isRequestActive)
        return;
    // Cleared before the call out, so a nested EndRequest, for instance from the dialog being
    // hidden, returns at once.
    isRequestActive = false;
    if (g_inputSystem != nullptr)
        g_inputSystem->EndMappingRequest();
}

void KeybindChangeMappingDialog::OnMappingCaptured(const InputMapping& mapping)
{
    // The request is over whatever was captured. Ending it here lets the modifier case below start
    // a new one, and leaves nothing to end when the dialog closes.
    EndRequest();
    // Escape is taken as cancel before any lookup, so it can't be bound through this dialog.
    if (mapping.device == InputDeviceType::Keyboard && mapping.key == KeyboardKey::Escape)
    {
        Close();
        return;
    }
    // The release of a modifier key that was held on its own: the player is still choosing.
    if (mapping.device == InputDeviceType::Keyboard &&
        (mapping.key == KeyboardKey::Ctrl || mapping.key == KeyboardKey::Shift))
    {
        // The captured binding and the duplicates are still empty here, so the dialog keeps
        // showing only its instructions.
        StartRequest();
        return;
    }
    capturedMapping = mapping;
    duplicates.Clear();
    if (!ASSERT(g_gameInputs != NULL))
        return;
    for (int32_t i = 0; i < kGameInputIdCount; ++i)
    {
        const GameInputId id = static_cast<GameInputId>(i);
        // The rebound input is no duplicate of itself: giving its secondary position the binding
        // its primary already has raises no question.
        if (id == inputId)
            continue;
        const GameInput* input = g_gameInputs->GetInput(id);
        if (input != nullptr && input->Mappings().Contains(capturedMapping))
            duplicates.PushBack(id);
    }
    // With duplicates the method just returns and leaves the dialog open; OnButtonPressed carries
    // on from the stored capturedMapping and duplicates.
    if (duplicates.IsEmpty())
        StoreAndClose();
}

void KeybindChangeMappingDialog::StoreAndClose()
{
    if (g_gameInputs != nullptr)
    {
        // Only the requested position is passed on; an input that can't be found stores nothing,
        // and the dialog closes all the same.
        if (GameInput* input = g_gameInputs->GetInput(inputId))
            input->SetMapping(mappingIndex, capturedMapping);
    }
    Close();
}

void KeybindChangeMappingDialog::ClearDuplicates()
{
    if (g_gameInputs == nullptr)
        return;
    for (int32_t i = 0; i < duplicates.Count(); ++i)
    {
        GameInput* input = g_gameInputs->GetInput(duplicates[i]);
        if (input == nullptr)
            continue;
        // The position is looked up for each input, since the binding may be the primary of one
        // and the secondary of another.
        const int32_t duplicateMappingIndex = input->Mappings().IndexOf(capturedMapping);
        if (!ASSERT(duplicateMappingIndex != -1))
            continue;
        input->Mappings().RemoveMapping(duplicateMappingIndex);
    }
}

const char* KeybindChangeMappingDialog::InputName(GameInputId id) const
{
    return inputStrings != nullptr ? inputStrings->GetInputName(id) : "";
}

void KeybindChangeMappingDialog::FillDuplicatesText(char* buffer, int32_t capacity) const
{
    if (duplicates.IsEmpty())
        return;
    DynamicString mappingText;
    const char* binding = inputStrings != nullptr ? inputStrings->GetMappingText(capturedMapping, mappingText) : "";
    DynamicString text;
    // Up to two other inputs are named; beyond that only their number is given, so three
    // duplicates fill the format with the binding and "3".
    if (duplicates.Count() == 1)
        dialogDef.hasOneDuplicateFormat.Format(text, binding, InputName(duplicates[0]));
    else if (duplicates.Count() == 2)
        dialogDef.hasTwoDuplicatesFormat.Format(text, binding, InputName(duplicates[0]), InputName(duplicates[1]));
    else
        dialogDef.hasManyDuplicatesFormat.Format(text, binding, IntegerText(duplicates.Count()).text);
    StringCopy(buffer, static_cast<size_t>(capacity), text);
}

void KeybindChangeMappingDialog::LabelText::FillText(const Window& window, char* buffer, int32_t capacity) const
{
    // Both labels share this callback and are told apart by address; the instructions name the
    // input being rebound.
    if (&window == &owner.instructionsLabel)
    {
        DynamicString text;
        owner.dialogDef.instructionsFormat.Format(text, owner.InputName(owner.inputId));
        StringCopy(buffer, static_cast<size_t>(capacity), text);
    }
    else if (ASSERT_AS(&window == &owner.hasDuplicatesLabel, "false"))
    {
        owner.FillDuplicatesText(buffer, capacity);
    }
}

void KeybindChangeMappingDialog::OnButtonPressed(Button& button, ButtonPressType)
{
    if (&button == &keepDuplicatesButton)
    {
        StoreAndClose();
    }
    else if (&button == &clearDuplicatesButton)
    {
        // Must precede StoreAndClose, which closes the dialog. The rebound input is never in
        // duplicates, so clearing doesn't touch its own bindings.
        ClearDuplicates();
        StoreAndClose();
    }
    else if (ASSERT_AS(&button == &cancelButton, "false"))
    {
        // Nothing was stored while the choice was pending, so cancelling needs no undo.
        Close();
    }
}

void KeybindChangeMappingDialog::OnVisibleChanged()
{
    // Covers every way of hiding the dialog, so the input system doesn't go on capturing for a
    // dialog the player can't see.
    if (!IsVisible())
        EndRequest();
    ScreenModalDialog::OnVisibleChanged();
}
