/*
 * Lays out one input's row and turns presses on its four buttons into changes of that input's
 * bindings. All four share one callback, which tells them apart by address: a rebind button hands
 * the input and a position to the list's dialog, a clear button removes the mapping at once.
 * Position 0 is the primary binding and 1 the secondary throughout. The input is looked up again
 * by id at each press, so the row holds no pointer to it.
 */
#include "Game/Window/Options/KeybindKeyPanel.h"

#include "Core/Utility/Output.h"
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputs.h"
#include "Game/Window/Options/KeybindChangeMappingDialog.h"
#include "Game/Window/Options/KeybindKeyPanelPlacement.h"
#include "Game/Window/Options/RebindKeysListBox.h"

namespace
{
// The cast drops the fraction: 25 at scale 0.5 gives 12.
int32_t ScaledRowValue(int32_t value, float scale)
{
    return static_cast<int32_t>(static_cast<float>(value) * scale);
}
} // namespace

KeybindKeyPanel::KeybindKeyPanel()
    : ScreenPanel(kWindowName, keyPanelDef)
{
    // The group places its rows; the definition holds no layout of its own.
    keyPanelDef.isLayoutSetByCode = true;
    for (Button* button : {static_cast<Button*>(&rebindPrimaryButton), static_cast<Button*>(&clearPrimaryButton),
                           static_cast<Button*>(&rebindSecondaryButton), static_cast<Button*>(&clearSecondaryButton)})
        button->SetPressedCallback(&buttonPressed);
    AddChild(inputNameLabel);
    AddChild(rebindPrimaryButton);
    AddChild(clearPrimaryButton);
    AddChild(rebindSecondaryButton);
    AddChild(clearSecondaryButton);
}

// Delegates to the template constructor for the callbacks and children, then fills in what ties
// the row to a list and an input.
KeybindKeyPanel::KeybindKeyPanel(RebindKeysListBox& listBox_, const KeybindKeyPanelPlacement& placement_,
                                 int32_t index_, GameInputId id)
    : KeybindKeyPanel()
{
    listBox = &listBox_;
    placement = &placement_;
    index = index_;
    inputId = id;
}

KeybindKeyPanel::~KeybindKeyPanel()
{
    // The children are members of this object, so they leave the child list before they are
    // destroyed.
    RemoveChild(clearSecondaryButton);
    RemoveChild(rebindSecondaryButton);
    RemoveChild(clearPrimaryButton);
    RemoveChild(rebindPrimaryButton);
    RemoveChild(inputNameLabel);
}

const GameInputStrings* KeybindKeyPanel::InputStrings() const
{
    return listBox != nullptr ? listBox->InputStrings() : nullptr;
}

void KeybindKeyPanel::OnParentAreaChanged()
{
    ScreenPanel::OnParentAreaChanged();
    if (!ASSERT_AS(placement != nullptr, "sharedDef != NULL") || Parent() == nullptr)
        return;
    const Rect parentArea = Parent()->Area();
    const float scale = LayoutScale();
    const int32_t left = parentArea.left + ScaledRowValue(placement->topLeftBegin.x, scale);
    // The strides are summed before scaling, so rounding does not build up down the list: with a
    // first row at 0, stride 25 and scale 0.5, row 3 lies at 37, not at three times 12.
    const int32_t top = parentArea.top + ScaledRowValue(placement->topLeftBegin.y + index * placement->stride, scale);
    SetArea(Rect(left, top, left + ScaledRowValue(placement->size.width, scale),
                 top + ScaledRowValue(placement->size.height, scale)));
}

void KeybindKeyPanel::OnButtonPressed(Button& button, ButtonPressType)
{
    const bool isRebind = &button == &rebindPrimaryButton || &button == &rebindSecondaryButton;
    const bool isClear = &button == &clearPrimaryButton || &button == &clearSecondaryButton;
    if (!ASSERT_AS(isRebind || isClear, "false"))
        return;
    GameInput* input = g_gameInputs != nullptr ? g_gameInputs->GetInput(inputId) : nullptr;
    if (!ASSERT_AS(input != nullptr, "input != NULL"))
        return;
    if (isRebind)
    {
        KeybindChangeMappingDialog* dialog = listBox != nullptr ? listBox->ChangeMappingDialog() : nullptr;
        if (ASSERT_AS(dialog != nullptr, "changeMappingDialog != NULL"))
            dialog->BeginMappingRequest(inputId, &button == &rebindPrimaryButton ? 0 : 1);
        return;
    }
    InputMappingList& mappings = input->Mappings();
    // Each position is removed only if it exists; with a single binding the secondary clear button
    // does nothing.
    if (&button == &clearPrimaryButton && mappings.Count() >= 1)
        mappings.RemoveMapping(0);
    else if (&button == &clearSecondaryButton && mappings.Count() >= 2)
        mappings.RemoveMapping(1);
}
