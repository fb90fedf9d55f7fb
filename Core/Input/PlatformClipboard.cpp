#include "Core/Input/PlatformClipboard.h"

PlatformClipboard* g_platformClipboard = nullptr;
