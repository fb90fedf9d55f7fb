/*
 * Finds the hero of a teammate for the camera, looking it up anew on each call from the index
 * fixed at construction, so a changed active player or hero is picked up without any notice.
 */
#include "Game/Input/CameraFollowFriendlyHeroInput.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/WorldClient/WorldClient.h"

CameraFollowFriendlyHeroInput::CameraFollowFriendlyHeroInput(GameInputId id, int32_t followIndex)
    : GameInput(id, InputType::Button, Check::None)
{
    index = followIndex;
}

Entity* CameraFollowFriendlyHeroInput::GetFriendlyHero() const
{
    WorldClient* client = GetWorldClient();
    if (client == nullptr)
        return nullptr;
    // The index counts within the active player's own team, not among all players.
    Entity* player = client->GetActivePlayer().RelativeTeamPlayer(index, WorldClientActivePlayer::kOwnTeam);
    if (player == nullptr || player->IPlayer() == nullptr)
        return nullptr;
    return player->IPlayer()->avatar.Hero();
}
