/*
 * Maps a lobby phase to its page number; Invalid and out-of-range numbers both reach the assert.
 */
#include "Game/World/Lobby/LobbyState.h"

#include "Core/Utility/Output.h"

int32_t LobbyStateIndex(LobbyState state)
{
    switch (state)
    {
    case LobbyState::None:
    case LobbyState::GameSetup:
        return 0;
    case LobbyState::AvatarSelection:
        return 1;
    case LobbyState::Invalid:
        break;
    }
    ASSERT(false);
    return 0;
}
