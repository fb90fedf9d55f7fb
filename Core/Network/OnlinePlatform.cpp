#include "Core/Network/OnlinePlatform.h"

OnlinePlatform* g_onlinePlatform = nullptr;
