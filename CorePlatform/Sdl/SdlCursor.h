// The mouse cursor on SDL (stands in for D3D9Cursor): each icon's ".tga" image is read by
// TextureImage, scaled to 32 x 32 with opaque black made transparent, and made into an SDL colour
// cursor with its hot spot; selecting an icon sets that cursor and shows it. The SDL cursors are
// the device's objects: made at every reset and freed at every loss, so they follow the device.
// A video driver without colour cursors (SDL's offscreen driver) leaves icons without one, and
// selecting such an icon hides the cursor. Main thread only.
#pragma once

#include "Core/Render/Cursor.h"
#include "CorePlatform/OpenGl/GlDeviceChangeCallback.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class Gl;
class SdlCursorIcon;
struct SDL_Cursor;
struct SDL_Surface;

class SdlCursor : public Cursor, public GlDeviceChangeCallback
{
public:
    static constexpr int32_t kIconSide = 32;
    // The pixel value (A8R8G8B8) shown transparent.
    static constexpr uint32_t kColorKey = 0xFF000000u;

    explicit SdlCursor(Gl& gl);
    // Every icon destroyed by now (reported otherwise).
    ~SdlCursor() override;
    SdlCursor(const SdlCursor&) = delete;
    SdlCursor& operator=(const SdlCursor&) = delete;

    void SetUseDeviceCursor(bool useDeviceCursor) override;
    void GetPosition(int32_t& x, int32_t& y) const override;
    void GetPositionWithHotSpot(int32_t& x, int32_t& y) const override;
    void SetPosition(int32_t x, int32_t y) override;
    CursorIcon* LoadIcon(const char* name, const Point& hotSpot, const char* folder, const char* requester) override;
    void DestroyIcon(CursorIcon* icon) override;
    void SelectIcon(CursorIcon* icon) override;
    void Setup() override;
    void Teardown() override;

    // The device's passes.
    void CreateDeviceObjects(Gl&) override {}
    void DestroyDeviceObjects(Gl&) override {}
    void ResetDeviceObjects(Gl&) override;
    void LoseDeviceObjects(Gl&) override;

    int32_t GetIconCount() const { return static_cast<int32_t>(icons.size()); }
    CursorIcon* GetSelectedIcon() const;
    // Whether the icon has its SDL cursor now.
    static bool HasSdlCursor(const CursorIcon* icon);

    // The 32 x 32 A8R8G8B8 pixels (B, G, R, A bytes) of an icon image, nearest-sampled to size with
    // the colour key cleared; false, with the reason, when the bytes are not a TGA of pixels.
    static bool MakeIconPixels(const void* bytes, size_t byteCount, std::vector<uint32_t>& pixels, const char*& error);

protected:
    // What the video driver does with a cursor image; the platform's SDL unless replaced.
    virtual SDL_Cursor* CreateColorCursor(SDL_Surface* surface, int32_t hotX, int32_t hotY);
    virtual void FreeCursor(SDL_Cursor* cursor);
    virtual void SetCursorProperties(SDL_Cursor* cursor);
    virtual void ShowCursor(bool show);

private:
    void CreateIconCursor(SdlCursorIcon& icon);
    void ReleaseIconCursor(SdlCursorIcon& icon);
    // The selected icon's cursor shown, or the cursor hidden when it has none.
    void ApplySelection();

    Gl& gl;
    bool isRegistered = false;
    // Between the device's reset and loss: icons get their cursors at once.
    bool hasDeviceObjects = false;
    Point position;
    std::vector<SdlCursorIcon*> icons;
    SdlCursorIcon* selectedIcon = nullptr;
};
