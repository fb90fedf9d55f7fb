// Told after every toggle of a styled check box; kept alive by its owner.
#pragma once

class ScreenCheckBoxButton;

class ScreenCheckBoxCallback
{
public:
    virtual void OnCheckedChanged(ScreenCheckBoxButton& checkBox) = 0;

protected:
    ~ScreenCheckBoxCallback() = default;
};
