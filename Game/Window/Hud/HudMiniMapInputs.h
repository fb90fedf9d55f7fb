// The HUD's minimap as the cursor inputs reach it: what a cursor point inside it stands for, and
// the press that drags the main view camera over it.
#pragma once

struct Point;
class CursorInputEventParams;

class HudMiniMapInputs
{
public:
    // cursor: screen pixels. When it lies inside the minimap, params get the location MiniMap, the
    // minimap's unit at the point (or null) and the world point it stands for, and the answer is
    // true; otherwise params stay as they are.
    virtual bool FillCursorParams(const Point& cursor, CursorInputEventParams& params) = 0;
    // A press at the cursor point (screen pixels): whether the minimap took it.
    virtual bool StartPress(const Point& cursor) = 0;
    // Ends the press it took, if any.
    virtual void ClearPress() = 0;

protected:
    ~HudMiniMapInputs() = default;
};
