#include "Core/Utility/CoreApp.h"

CoreApp* g_coreApp = nullptr;
