/*
 * Gives OnLoaded an empty default, so definitions without follow-up work need no override.
 */
#include "Core/Window/WindowDef.h"

void WindowDef::OnLoaded()
{
}
