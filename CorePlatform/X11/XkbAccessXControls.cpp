/*
 * Reads and switches the keyboard's boolean controls over an X connection that each object owns
 * and closes in its destructor. Open builds an object only around a connection that was made, so
 * the other methods use display without a check.
 */
#include "CorePlatform/X11/XkbAccessXControls.h"

#include "Core/Utility/Output.h"

#include <X11/XKBlib.h>

// The masks pass to and from Xkb unconverted, so the bits must agree.
static_assert(AccessXControls::kBounceKeys == XkbBounceKeysMask);
static_assert(AccessXControls::kSlowKeys == XkbSlowKeysMask);
static_assert(AccessXControls::kStickyKeys == XkbStickyKeysMask);
static_assert(AccessXControls::kAccessXKeys == XkbAccessXKeysMask);

std::unique_ptr<AccessXControls> XkbAccessXControls::Open()
{
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    int reason = XkbOD_Success;
    Display* display = XkbOpenDisplay(nullptr, nullptr, nullptr, &major, &minor, &reason);
    if (display == nullptr)
    {
        OUTPUT_PRINT("The X keyboard extension is not available (reason %d)", reason);
        return nullptr;
    }
    return std::unique_ptr<AccessXControls>(new XkbAccessXControls(display));
}

XkbAccessXControls::XkbAccessXControls(_XDisplay* display)
    : display(display)
{
}

XkbAccessXControls::~XkbAccessXControls()
{
    XCloseDisplay(display);
}

bool XkbAccessXControls::GetEnabledControls(uint32_t& enabled)
{
    XkbDescPtr keyboard = XkbAllocKeyboard();
    if (keyboard == nullptr)
        return false;
    const bool isRead = XkbGetControls(display, XkbControlsEnabledMask, keyboard) == Success;
    if (isRead)
        enabled = keyboard->ctrls->enabled_ctrls;
    // True frees the whole description, including the ctrls part that XkbGetControls filled.
    XkbFreeKeyboard(keyboard, 0, True);
    return isRead;
}

bool XkbAccessXControls::SetEnabledControls(uint32_t mask, uint32_t values)
{
    // Only the bits in mask change: mask 0x40 with values 0 clears kAccessXKeys and leaves
    // kStickyKeys (0x08) as it is.
    if (XkbChangeEnabledControls(display, XkbUseCoreKbd, mask, values) == False)
        return false;
    // Sent now, not with some later request: the change must hold before play goes on.
    XSync(display, False);
    return true;
}
