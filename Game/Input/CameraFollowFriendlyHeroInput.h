// A held input that makes the main view camera follow the hero of one friendly player: the one at
// the input's index among the active player's team.
#pragma once

#include "Game/Input/GameInput.h"

class Entity;

class CameraFollowFriendlyHeroInput final : public GameInput
{
public:
    // followIndex: 0 to 4.
    CameraFollowFriendlyHeroInput(GameInputId id, int32_t followIndex);

    // The hero of the friendly player at the index, or null (no world client, no such player, no
    // hero).
    virtual Entity* GetFriendlyHero() const;
};
