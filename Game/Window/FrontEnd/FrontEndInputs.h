// The front end as the game inputs reach it: its escape menu window.
#pragma once

class FrontEndInputs
{
public:
    virtual bool IsEscapeMenuVisible() const = 0;
    virtual void ToggleEscapeMenu() = 0;
    virtual void ShowEscapeMenu() = 0;
    virtual void HideEscapeMenu() = 0;

protected:
    ~FrontEndInputs() = default;
};
