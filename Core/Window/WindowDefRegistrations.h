// The window definitions one owner registers, stated once as a table: Register records each
// definition with its set name as it registers it, and UnregisterAll walks the same table in the
// same order to take them out again, as the owner's teardown must before the registry's Teardown.
// Whatever is still registered when the table goes is taken out then, so a definition never
// outlives its registration. Main thread.
#pragma once

#include "Core/Type/DynamicVector.h"

class WindowDef;
class WindowDefSystem;

class WindowDefRegistrations
{
public:
    // system: not owned; it outlives the table.
    explicit WindowDefRegistrations(WindowDefSystem& system);
    // UnregisterAll.
    ~WindowDefRegistrations();
    WindowDefRegistrations(const WindowDefRegistrations&) = delete;
    WindowDefRegistrations& operator=(const WindowDefRegistrations&) = delete;

    // def: not owned; it outlives its registration. Registered at once, under setName.
    void Register(WindowDef& def, const char* setName);
    // In registration order.
    void UnregisterAll();

    WindowDefSystem& System() const { return system; }
    int32_t Count() const { return registered.Count(); }

private:
    WindowDefSystem& system;
    DynamicVector<WindowDef*> registered;
};
