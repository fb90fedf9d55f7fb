/*
 * Holds the loader pointer, which stays null until one is installed.
 */
#include "Core/Debug/DebugHelp.h"

DebugHelpLoader g_loadDebugHelp = nullptr;
