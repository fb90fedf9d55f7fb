/*
 * The destructor only checks the flag; it does not unpause anything.
 */
#include "Game/WorldServer/WorldServerPause.h"

#include "Core/Utility/Output.h"

WorldServerPause::~WorldServerPause()
{
    ASSERT(!isPaused);
}
