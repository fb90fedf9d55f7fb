// What a chat channel's list of lines reads of its channel window and of the match: the channel,
// whether it is open for typing or its history is held up, the game time, the relation of a line's
// player to the active player and the icons of players and Steam accounts.
#pragma once

#include "Game/Window/Hud/HudEnums.h"

#include <cstdint>

class Brush;
class Texture;

class HudChatChannelReceiveListBoxInputs
{
public:
    virtual HudChatChannelType GetChannelType() const = 0;
    // The channel window's entry is open.
    virtual bool IsChannelActive() const = 0;
    // The channel whose history the held keys show; Invalid while any channel window is active or
    // no such key is held.
    virtual HudChatChannelType GetPeekedChannelType() const = 0;
    // Seconds of game time: the client world's tick count x 0.01; 0 without a world.
    virtual float GetGameTime() const = 0;
    virtual bool IsActivePlayer(int32_t playerIndex) const = 0;
    virtual bool IsEnemyOfActivePlayer(int32_t playerIndex) const = 0;
    // The icon of the current skin of the player's hero; null when the player has no hero.
    virtual Brush* GetPlayerHeroIcon(int32_t playerIndex) const = 0;
    // The account's small Steam avatar; null while Steam has none.
    virtual Texture* GetAccountAvatar(uint64_t accountId) const = 0;

protected:
    ~HudChatChannelReceiveListBoxInputs() = default;
};
