/*
 * Defines the global thread system pointer, null until it is set.
 */
#include "Core/Utility/ThreadSystem.h"

ThreadSystem* g_threadSystem = nullptr;
