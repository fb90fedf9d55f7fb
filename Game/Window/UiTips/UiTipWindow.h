// The window of the guided tips as the game inputs reach it: while it shows, escape does nothing.
#pragma once

class UiTipWindow
{
public:
    virtual ~UiTipWindow() = default;

    virtual bool IsVisible() const = 0;
};
