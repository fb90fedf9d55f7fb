// The main view window as the cursor inputs reach it: what lies under the cursor in the world view.
#pragma once

class CursorInputEventParams;

class MainViewWindowInputs
{
public:
    // Location MainView, the unit under the cursor (none when the view reports none) and, when the
    // camera's ray through the cursor meets the terrain, that point.
    virtual void GetCursorInputEventParams(CursorInputEventParams& params) = 0;

protected:
    ~MainViewWindowInputs() = default;
};
