/*
 * Holds the shared pointer through which the game reaches rejoin handling.
 */
#include "Game/Qor/QorRejoinGame.h"

QorRejoinGame* g_qorRejoinGame = nullptr;
