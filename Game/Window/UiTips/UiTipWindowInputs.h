// The window of the guided tips as the game inputs reach it: while it shows, escape does nothing.
#pragma once

class UiTipWindowInputs
{
public:
    virtual bool IsVisible() const = 0;

protected:
    ~UiTipWindowInputs() = default;
};
