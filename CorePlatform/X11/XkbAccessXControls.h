// The keyboard's AccessX controls on the X server the program's window is on,
// through a connection of its own with the X keyboard extension.
#pragma once

#include "CorePlatform/X11/AccessXControls.h"

#include <memory>

struct _XDisplay;

class XkbAccessXControls final : public AccessXControls
{
public:
    // Null, with a log line, when there is no X server or it lacks the keyboard extension.
    static std::unique_ptr<AccessXControls> Open();
    ~XkbAccessXControls() override;
    XkbAccessXControls(const XkbAccessXControls&) = delete;
    XkbAccessXControls& operator=(const XkbAccessXControls&) = delete;

    bool GetEnabledControls(uint32_t& enabled) override;
    bool SetEnabledControls(uint32_t mask, uint32_t values) override;

private:
    explicit XkbAccessXControls(_XDisplay* display);

    _XDisplay* display;
};
