/*
 * Default hooks for kinds that override nothing: the command is sent, has no side effects and does
 * not count as activity.
 */
#include "Game/Command/Command.h"

#include <cstdio>

bool Command::EvaluateShouldSendCommandOnClient(WorldClientRoles*)
{
    return true;
}

void Command::OnReceivedByServer(WorldServerSeatsView*)
{
}

void Command::OnExecutedByActivePlayer(World&, int32_t)
{
}

bool Command::IsHeroControlCommand(World&, int32_t)
{
    return false;
}

const char* Command::ToString(char (&buffer)[kTextCapacity]) const
{
    // The :: is needed, since the member hides the free ToString.
    std::snprintf(buffer, kTextCapacity, "%s", ::ToString(commandId));
    return buffer;
}
