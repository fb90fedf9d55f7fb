// What a styled widget's info card shows, filled by its owner; kept alive by the owner.
#pragma once

class GameInfoCard;
class Window;
struct Point;

class ScreenInfoCardCallback
{
public:
    virtual void FillGameInfoCard(Window& window, GameInfoCard& card, const Point& cursor) = 0;

protected:
    ~ScreenInfoCardCallback() = default;
};
