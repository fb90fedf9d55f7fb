#include "Game/Qor/QorClient.h"

QorClient* g_qorClient = nullptr;
