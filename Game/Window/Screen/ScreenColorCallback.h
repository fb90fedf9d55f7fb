// A styled label's text colour decided by its owner, in every state; kept alive by the owner.
#pragma once

struct Color;
class Window;

class ScreenColorCallback
{
public:
    virtual void FillColor(const Window& window, Color& color) const = 0;

protected:
    ~ScreenColorCallback() = default;
};
