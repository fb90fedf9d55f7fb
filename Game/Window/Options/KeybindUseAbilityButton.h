// A button of the key-binding page's picture of the ability bar ("KeybindUseAbilityButton"),
// standing for one ability or item input: its caption is the input's primary binding (empty
// without one), it draws no icon whatever its definition says, and its card is the input's, below
// it. A press starts the capture dialog: for the secondary binding with the middle button, for
// the primary with any other button (the extra ones too) or the keyboard. Main thread only.
#pragma once

#include "Game/Input/GameInputId.h"
#include "Game/Window/Screen/ScreenButton.h"

class GameInputStrings;
class KeybindChangeMappingDialog;

class KeybindUseAbilityButton : public ScreenButton
{
public:
    static constexpr const char* kWindowName = "KeybindUseAbilityButton";

    explicit KeybindUseAbilityButton(GameInputId id);

    // Not owned; null leaves the caption and card empty.
    void SetInputStrings(const GameInputStrings* strings) { inputStrings = strings; }
    // Not owned; a press without one is reported.
    void SetChangeMappingDialog(KeybindChangeMappingDialog* dialog) { changeMappingDialog = dialog; }

    GameInputId GetInputId() const { return inputId; }

    void GetText(char* buffer, int32_t capacity) const override;
    Brush* IconBrush() override;
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;
    // The extra mouse buttons press it too.
    bool OnMouseButtonReleased(const MouseButtonEvent& event) override;
    void OnPressed(ButtonPressType pressType) override;

private:
    GameInputId inputId;
    const GameInputStrings* inputStrings = nullptr;
    KeybindChangeMappingDialog* changeMappingDialog = nullptr;
};
