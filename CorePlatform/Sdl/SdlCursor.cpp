/*
 * Keeps the loaded cursor icons and the selected one, and ties their SDL cursors to the device's
 * life. LoadIcon only records an address while the device is down; ResetDeviceObjects later reads
 * the images, makes the cursors and applies the selection again. Image bytes run from the data
 * stream through MakeIconPixels into a surface and then a cursor. Setup must come before the
 * device's callbacks can arrive, and the icons are to be destroyed before Teardown.
 */
#include "CorePlatform/Sdl/SdlCursor.h"

#include "Core/Data/DataSystem.h"
#include "Core/File/Stream.h"
#include "Core/Render/Texture/TextureImage.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/Gl.h"
#include "CorePlatform/Sdl/SdlCursorIcon.h"

#include <SDL.h>
#include <algorithm>
#include <cstring>

namespace
{
constexpr const char* kCursorIconExtension = ".tga";
}

SdlCursor::SdlCursor(Gl& gl_)
    : gl(gl_)
{
}

SdlCursor::~SdlCursor()
{
    ASSERT_AS(icons.empty(), "icons.Count() == 0");
}

void SdlCursor::SetUseDeviceCursor(bool useDeviceCursor)
{
    gl.SetUseDeviceCursor(useDeviceCursor);
}

// Gives the position last stored by SetPosition; SDL is not asked.
void SdlCursor::GetPosition(int32_t& x, int32_t& y) const
{
    x = position.x;
    y = position.y;
}

void SdlCursor::GetPositionWithHotSpot(int32_t& x, int32_t& y) const
{
    x = position.x;
    y = position.y;
    if (selectedIcon == nullptr)
        return;
    // The hot spot is added: position (100, 50) with hot spot (4, 2) gives (104, 52).
    x += selectedIcon->GetHotSpot().x;
    y += selectedIcon->GetHotSpot().y;
}

// Only stores the point; the pointer on screen is not moved from here.
void SdlCursor::SetPosition(int32_t x, int32_t y)
{
    position = Point(x, y);
}

// Null when there is no data system, name, folder or valid address. An image that cannot be read
// still yields an icon, which then has no SDL cursor. The icon stays owned by this class and is
// given back through DestroyIcon.
CursorIcon* SdlCursor::LoadIcon(const char* name, const Point& hotSpot, const char* folder, const char* requester)
{
    if (g_dataSystem == nullptr || name == nullptr || folder == nullptr)
        return nullptr;
    const DataAddress address = g_dataSystem->GetAddress(folder, kCursorIconExtension, name, requester, true);
    if (!address.IsValid())
        return nullptr;
    auto* icon = new SdlCursorIcon(address, hotSpot);
    // Without a device the cursor waits for the next ResetDeviceObjects, which goes through all
    // icons.
    if (hasDeviceObjects)
        CreateIconCursor(*icon);
    icons.push_back(icon);
    return icon;
}

void SdlCursor::DestroyIcon(CursorIcon* icon)
{
    const auto found = std::find(icons.begin(), icons.end(), icon);
    if (!ASSERT_AS(found != icons.end(), "icons.Contains(icon)"))
        return;
    // Deselected while the icon is still in the list, so selectedIcon never points to a deleted
    // object and the cursor is hidden before its image is freed.
    if (icon == selectedIcon)
        SelectIcon(nullptr);
    SdlCursorIcon* const sdlIcon = *found;
    icons.erase(found);
    ReleaseIconCursor(*sdlIcon);
    delete sdlIcon;
}

void SdlCursor::SelectIcon(CursorIcon* icon)
{
    if (icon == selectedIcon)
        return;
    SdlCursorIcon* sdlIcon = nullptr;
    if (icon != nullptr)
    {
        // The search both rejects icons not loaded here, leaving the selection as it was, and
        // gives the pointer in its SDL type without a cast.
        const auto found = std::find(icons.begin(), icons.end(), icon);
        if (!ASSERT_AS(found != icons.end(), "icons.Contains(icon)"))
            return;
        sdlIcon = *found;
    }
    selectedIcon = sdlIcon;
    ApplySelection();
}

void SdlCursor::Setup()
{
    // A second call does nothing, so the callback is registered once and one Teardown removes it.
    if (isRegistered)
        return;
    isRegistered = true;
    gl.AddDeviceChangeCallback(this);
}

void SdlCursor::Teardown()
{
    ASSERT_AS(selectedIcon == nullptr, "selectedIcon == NULL");
    ASSERT_AS(icons.empty(), "icons.Count() == 0");
    // Done even when Setup never ran; only the callback's removal depends on the registration.
    gl.SetUseDeviceCursor(false);
    if (!isRegistered)
        return;
    isRegistered = false;
    gl.RemoveDeviceChangeCallback(this);
}

void SdlCursor::ResetDeviceObjects(Gl&)
{
    // Set before the loop so that icons loaded from now on make their cursors themselves. A loss
    // must lie between two resets, since CreateIconCursor expects icons without a cursor.
    hasDeviceObjects = true;
    for (SdlCursorIcon* icon : icons)
        CreateIconCursor(*icon);
    // The cursor shown before the loss was freed, so the selected icon's new one has to be set
    // again.
    ApplySelection();
}

void SdlCursor::LoseDeviceObjects(Gl&)
{
    // The selection itself is kept; the next reset shows it again.
    hasDeviceObjects = false;
    for (SdlCursorIcon* icon : icons)
        ReleaseIconCursor(*icon);
}

CursorIcon* SdlCursor::GetSelectedIcon() const
{
    return selectedIcon;
}

bool SdlCursor::HasSdlCursor(const CursorIcon* icon)
{
    // The cast holds only for icons made by LoadIcon.
    return icon != nullptr && static_cast<const SdlCursorIcon*>(icon)->sdlCursor != nullptr;
}

void SdlCursor::ApplySelection()
{
    if (selectedIcon != nullptr && selectedIcon->sdlCursor != nullptr)
    {
        // The image is set before showing, so the cursor does not appear with the previous one.
        SetCursorProperties(selectedIcon->sdlCursor);
        ShowCursor(true);
    }
    else
    {
        ShowCursor(false);
    }
}

bool SdlCursor::MakeIconPixels(const void* bytes, size_t byteCount, std::vector<uint32_t>& pixels, const char*& error)
{
    TextureImage image;
    if (!TextureImage::ReadTga(bytes, byteCount, image))
    {
        error = image.GetError();
        return false;
    }
    if (!image.HasPixels() || image.width <= 0 || image.height <= 0)
    {
        error = "the image has no pixels";
        return false;
    }
    const uint8_t* source = image.LevelBytes(0);
    pixels.assign(size_t(kIconSide) * size_t(kIconSide), 0u);
    for (int32_t y = 0; y < kIconSide; ++y)
    {
        // Integer scaling picks the nearest source row at or before the exact spot: for a height
        // of 64, y = 5 reads row 10; for 16 it reads row 2. The result stays below the image's
        // height because y is below kIconSide.
        const int32_t sourceY = y * image.height / kIconSide;
        for (int32_t x = 0; x < kIconSide; ++x)
        {
            const int32_t sourceX = x * image.width / kIconSide;
            uint32_t pixel = 0;
            // Four bytes a pixel, rows without padding: column 10 of row 3 in a 64-wide image
            // starts at (3 * 64 + 10) * 4 = 808.
            std::memcpy(&pixel, source + (size_t(sourceY) * size_t(image.width) + size_t(sourceX)) * 4, 4);
            // A 24-bit image reads as X8R8G8B8 with alpha 255 already.
            pixels[size_t(y) * size_t(kIconSide) + size_t(x)] = pixel == kColorKey ? 0u : pixel;
        }
    }
    return true;
}

void SdlCursor::CreateIconCursor(SdlCursorIcon& icon)
{
    // An icon marked as failed is passed over silently at each reset.
    if (!ASSERT_AS(icon.sdlCursor == nullptr, "surface == NULL") || icon.hasCreationFailed || g_dataSystem == nullptr)
        return;
    Stream* stream = g_dataSystem->OpenStreamToReadInternal(icon.GetAddress());
    if (!ASSERT_AS(stream != nullptr, "stream != NULL"))
        return;
    std::vector<uint32_t> pixels;
    const char* error = "";
    // The pixels are taken while the stream is open, because the read buffer belongs to it; it is
    // then closed on success and failure alike.
    const bool isRead = MakeIconPixels(stream->GetReadBuffer(), stream->GetReadBufferSize(), pixels, error);
    g_dataSystem->CloseStream(stream);
    if (!isRead)
    {
        // Only an image that cannot be decoded is marked. A failure further down leaves no mark,
        // so the next reset tries again.
        icon.hasCreationFailed = true;
        REPORT_ERROR("FAILED(%s): %s - %s", "TextureImage::ReadTga(bytes, byteCount, image)", error,
                     icon.GetAddress().GetPath());
        return;
    }
    // The surface borrows the vector's memory rather than copying it, so pixels must outlive it. A
    // row is 32 * 4 = 128 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kIconSide, kIconSide, 32, kIconSide * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr)
    {
        REPORT_ERROR("FAILED(%s): %s - %s", "SDL_CreateRGBSurfaceWithFormatFrom(pixels, 32, 32, 32, 128, ARGB8888)",
                     SDL_GetError(), icon.GetAddress().GetPath());
        return;
    }
    icon.sdlCursor = CreateColorCursor(surface, icon.GetHotSpot().x, icon.GetHotSpot().y);
    // SDL's cursor keeps its own copy of the image, so the surface is no longer needed.
    SDL_FreeSurface(surface);
    if (icon.sdlCursor == nullptr)
        OUTPUT_PRINT("SdlCursor has no colour cursor { Icon:%s , Reason:%s }", icon.GetAddress().GetPath(),
                     SDL_GetError());
}

void SdlCursor::ReleaseIconCursor(SdlCursorIcon& icon)
{
    if (icon.sdlCursor == nullptr)
        return;
    FreeCursor(icon.sdlCursor);
    // Null marks the icon as ready for the next CreateIconCursor and makes a repeated release do
    // nothing.
    icon.sdlCursor = nullptr;
}

SDL_Cursor* SdlCursor::CreateColorCursor(SDL_Surface* surface, int32_t hotX, int32_t hotY)
{
    return SDL_CreateColorCursor(surface, hotX, hotY);
}

void SdlCursor::FreeCursor(SDL_Cursor* cursor)
{
    SDL_FreeCursor(cursor);
}

void SdlCursor::SetCursorProperties(SDL_Cursor* cursor)
{
    gl.SetCursorProperties(cursor);
}

void SdlCursor::ShowCursor(bool show)
{
    gl.ShowCursor(show);
}
