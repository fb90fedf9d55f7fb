// Shows one of up to ten panels at a time, each paired with the tab button that shows it: the
// button of the shown panel reports itself active (so a styled button draws its active look). The
// controller is the buttons' pressed callback (unless told not to wire them) and gives each its
// active callback. Neither panels nor buttons are owned; they outlive the controller.
#pragma once

#include "Core/Type/FixedVector.h"
#include "Core/Window/ButtonPressedCallback.h"
#include "Core/Window/WindowFlagMethod.h"

#include <cstdint>

class ScreenButton;
class Window;

class ScreenPanelController : public ButtonPressedCallback
{
public:
    static constexpr int32_t kMaxPanelCount = 10;

    explicit ScreenPanelController(bool wiresButtons = true);
    ScreenPanelController(const ScreenPanelController&) = delete;
    ScreenPanelController& operator=(const ScreenPanelController&) = delete;

    // Hides the panel; the eleventh pair is refused after the report.
    void AddPanel(Window& panel, ScreenButton& button);
    // Hides the shown panel and shows the one at index.
    void ShowPanel(int32_t index);
    // The last entry holding it; -1 when none does.
    int32_t FindPanelIndex(const Window& panel) const;
    int32_t FindButtonIndex(const Window& button) const;
    int32_t ShownIndex() const { return shownIndex; }
    int32_t PanelCount() const { return entries.Count(); }

    void OnButtonPressed(Button& button, ButtonPressType pressType) override;

private:
    struct Entry
    {
        Window* panel = nullptr;
        ScreenButton* button = nullptr;
    };

    bool IsButtonActive(const Window& button) const { return FindButtonIndex(button) == shownIndex; }
    static void Hide(Window& panel);

    FixedVector<Entry, kMaxPanelCount> entries;
    int32_t shownIndex = -1;
    bool wiresButtons;
    WindowFlagMethod<&ScreenPanelController::IsButtonActive> activeCallback{*this};
};
