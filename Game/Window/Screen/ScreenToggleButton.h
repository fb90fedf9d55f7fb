// A styled button that shows another icon and caption while it is active; it consults no icon or
// text callback.
#pragma once

#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenToggleButtonDef.h"

class ScreenToggleButton : public ScreenButton
{
public:
    explicit ScreenToggleButton(const char* name);
    ~ScreenToggleButton() override;

    void GetText(char* buffer, int32_t capacity) const override;
    Brush* IconBrush() override;

    ScreenToggleButtonDef& GetDef() { return toggleDef; }

private:
    ScreenToggleButtonDef toggleDef;
};
