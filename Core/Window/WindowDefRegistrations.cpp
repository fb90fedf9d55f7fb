/*
 * Pairs each registration with a remembered pointer, so that one pass can undo them all, at the
 * latest in the destructor.
 */
#include "Core/Window/WindowDefRegistrations.h"

#include "Core/Window/WindowDefSystem.h"

WindowDefRegistrations::WindowDefRegistrations(WindowDefSystem& system_)
    : system(system_)
{
}

WindowDefRegistrations::~WindowDefRegistrations()
{
    UnregisterAll();
}

void WindowDefRegistrations::Register(WindowDef& def, const char* setName)
{
    system.RegisterDef(&def, setName);
    registered.PushBack(&def);
}

void WindowDefRegistrations::UnregisterAll()
{
    for (WindowDef* def : registered)
        system.UnregisterDef(def);
    // The emptied list makes a repeated call, such as the destructor's, do nothing.
    registered.Clear();
}
