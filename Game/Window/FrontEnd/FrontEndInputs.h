// The front end as the game inputs and the cursor action reach it: its escape menu window, and
// whether its loading panel covers the screen.
#pragma once

class FrontEndInputs
{
public:
    virtual bool IsEscapeMenuVisible() const = 0;
    virtual void ToggleEscapeMenu() = 0;
    virtual void ShowEscapeMenu() = 0;
    virtual void HideEscapeMenu() = 0;
    virtual bool IsLoadingPanelVisible() const = 0;

protected:
    ~FrontEndInputs() = default;
};
