// Keeps the accessibility shortcuts (sticky and slow keys switched by Shift) from
// disturbing play while the program is active, and puts back what it switched off.
// A feature the user has switched on keeps its shortcut, which is how it is switched
// off again; the others lose theirs until Restore.
#pragma once

#include "CorePlatform/X11/AccessXControls.h"

#include <cstdint>
#include <memory>

class AccessXShortcutGuard
{
public:
    // Null controls: there is nothing to switch, and the guard does nothing.
    explicit AccessXShortcutGuard(std::unique_ptr<AccessXControls> controls);
    // Restores what is still switched off.
    ~AccessXShortcutGuard();
    AccessXShortcutGuard(const AccessXShortcutGuard&) = delete;
    AccessXShortcutGuard& operator=(const AccessXShortcutGuard&) = delete;

    bool HasControls() const { return controls != nullptr; }
    // The controls to switch off when these are enabled.
    static uint32_t ControlsToDisable(uint32_t enabled);

    // Switches the shortcuts off; nothing when they are off already.
    void Disable();
    // Switches back on what Disable switched off, and nothing else.
    void Restore();
    // The controls Disable switched off and Restore has not yet switched on.
    uint32_t DisabledControls() const { return disabledControls; }

private:
    std::unique_ptr<AccessXControls> controls;
    uint32_t disabledControls = 0;
};
