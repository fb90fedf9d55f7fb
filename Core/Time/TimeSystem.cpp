/*
 * Defines the shared clock pointer, null until something assigns it.
 */
#include "Core/Time/TimeSystem.h"

TimeSystem* g_timeSystem = nullptr;
