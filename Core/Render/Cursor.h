// The mouse cursor: its position as the input reports it, and the image the device shows for it,
// chosen among icons loaded from the data folders their owners name ("Cursor" for the game's own).
// Icons are loaded after Setup and must all be destroyed, and the selection cleared, before
// Teardown. One instance, g_cursor, made by the render layer.
#pragma once

#include "Core/Math/Point.h"

#include <cstdint>

class CursorIcon;

class Cursor
{
public:
    virtual ~Cursor() = default;

    // Whether the device shows the cursor's images rather than the system's own cursor.
    virtual void SetUseDeviceCursor(bool useDeviceCursor) = 0;
    virtual void GetPosition(int32_t& x, int32_t& y) const = 0;
    // The position plus the selected icon's hot spot (the position alone when none is selected).
    virtual void GetPositionWithHotSpot(int32_t& x, int32_t& y) const = 0;
    virtual void SetPosition(int32_t x, int32_t y) = 0;
    // The icon of "<folder>/<name>.tga" (folder: a data folder, such as "Cursor"), or null when there
    // is no such file; requester names who asked, for the report of a missing file.
    virtual CursorIcon* LoadIcon(const char* name, const Point& hotSpot, const char* folder, const char* requester) = 0;
    virtual void DestroyIcon(CursorIcon* icon) = 0;
    // Shows the icon (null: hides the cursor); the selected icon again changes nothing.
    virtual void SelectIcon(CursorIcon* icon) = 0;
    virtual void Setup() = 0;
    virtual void Teardown() = 0;
};

extern Cursor* g_cursor;
