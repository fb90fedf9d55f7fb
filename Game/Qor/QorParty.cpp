/*
 * Holds the shared pointer through which the game reaches party handling.
 */
#include "Game/Qor/QorParty.h"

QorParty* g_qorParty = nullptr;
