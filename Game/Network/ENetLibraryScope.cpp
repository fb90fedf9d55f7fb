/*
 * Ties ENet's start and end to one object, ending it only after a successful start.
 */
#include "Game/Network/ENetLibraryScope.h"

#include "Core/Utility/Output.h"

#include <enet/enet.h>

ENetLibraryScope::ENetLibraryScope()
{
    isInitialized = enet_initialize() == 0;
    if (!isInitialized)
        REPORT_ERROR("enet_initialize failed");
}

ENetLibraryScope::~ENetLibraryScope()
{
    if (isInitialized)
        enet_deinitialize();
}
