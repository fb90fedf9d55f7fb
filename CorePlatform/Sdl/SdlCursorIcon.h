// A cursor icon on SDL (stands in for D3D9CursorIcon): the icon file's data address, its hot spot
// and the SDL colour cursor made from the image, which exists only while the device does and the
// video driver has colour cursors.
#pragma once

#include "Core/Data/DataAddress.h"
#include "Core/Render/CursorIcon.h"

struct SDL_Cursor;

class SdlCursorIcon final : public CursorIcon
{
public:
    SdlCursorIcon(const DataAddress& address, const Point& hotSpot)
        : CursorIcon(hotSpot)
        , address(address)
    {
    }

    const DataAddress& GetAddress() const { return address; }

    // Owned by the cursor, which makes and frees it.
    SDL_Cursor* sdlCursor = nullptr;
    // The image was read and the driver asked for a cursor; kept so that a failure is reported once.
    bool hasCreationFailed = false;

private:
    DataAddress address;
};
