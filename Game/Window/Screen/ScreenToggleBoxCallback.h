// Told after every toggle of a styled toggle box; kept alive by its owner.
#pragma once

class ScreenToggleBox;

class ScreenToggleBoxCallback
{
public:
    virtual void OnToggled(ScreenToggleBox& toggleBox) = 0;

protected:
    ~ScreenToggleBoxCallback() = default;
};
