/*
 * Destroys by hand what placement new built, destructor before release.
 */
#include "Game/Command/CommandDef.h"

void CommandDef::DestroyCommand(Command* command)
{
    if (!ASSERT(command != NULL))
        return;
    command->~Command();
    pool.Release(command);
}
