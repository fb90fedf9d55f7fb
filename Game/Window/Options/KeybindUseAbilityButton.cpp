/*
 * Shows an input's primary binding as a button caption and starts the capture dialog when pressed.
 * Ordinary mouse buttons go through the base class, while the extra ones are turned into a press
 * here; both end in OnPressed, which picks the binding position from the press type. The dialog
 * must be set before a press can have an effect.
 */
#include "Game/Window/Options/KeybindUseAbilityButton.h"

#include "Core/Utility/Output.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputs.h"
#include "Game/Window/Options/KeybindChangeMappingDialog.h"
#include "Game/Window/Options/KeybindInputTexts.h"

KeybindUseAbilityButton::KeybindUseAbilityButton(GameInputId id)
    : ScreenButton(kWindowName)
    , inputId(id)
{
    // Every mouse button rebinds: the middle one the secondary binding, the others the primary.
    EnablePressType(ButtonPressType::Right);
    EnablePressType(ButtonPressType::Middle);
    EnablePressType(ButtonPressType::Other);
}

void KeybindUseAbilityButton::GetText(char* buffer, int32_t capacity) const
{
    if (capacity <= 0)
        return;
    buffer[0] = '\0';
    const GameInput* input = g_gameInputs != nullptr ? g_gameInputs->GetInput(inputId) : nullptr;
    // FillInputMappingText would write the no-mapping wording for an unbound input; testing the
    // count first keeps the caption empty instead.
    if (input != nullptr && input->Mappings().Count() > 0)
        FillInputMappingText(inputStrings, inputId, 0, buffer, capacity);
}

Brush* KeybindUseAbilityButton::IconBrush()
{
    return nullptr;
}

void KeybindUseAbilityButton::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    FillInputCard(card, inputStrings, inputId, GameInfoCardAnchorType::Bottom, Area());
}

bool KeybindUseAbilityButton::OnMouseButtonReleased(const MouseButtonEvent& event)
{
    const bool isExtra = event.button == MouseButton::Extra0 || event.button == MouseButton::Extra1;
    if (!isExtra)
        return ScreenButton::OnMouseButtonReleased(event);
    // Only a press that began on this button counts, but the release of an extra button is
    // reported as handled either way.
    if (IsPressedHere(event.button))
    {
        ForgetPressedHere(event.button);
        PressButton(ButtonPressType::Other);
    }
    return true;
}

void KeybindUseAbilityButton::OnPressed(ButtonPressType pressType)
{
    ScreenButton::OnPressed(pressType);
    // Position 1 is the secondary binding, 0 the primary.
    if (ASSERT_AS(changeMappingDialog != nullptr, "changeMappingDialog != NULL"))
        changeMappingDialog->BeginMappingRequest(inputId, pressType == ButtonPressType::Middle ? 1 : 0);
}
