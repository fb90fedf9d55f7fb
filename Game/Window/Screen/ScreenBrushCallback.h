// A styled button's icon answered by its owner instead of the definition's; kept alive by the owner.
#pragma once

class Brush;
class Window;

class ScreenBrushCallback
{
public:
    // Null draws no icon.
    virtual Brush* AnswerBrush(const Window& window) const = 0;

protected:
    ~ScreenBrushCallback() = default;
};
