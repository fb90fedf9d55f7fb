// What the front end's floating menu was opened for; None while it is closed.
#pragma once

#include <cstdint>

enum class FloatingMenuSubject : int32_t
{
    None = -1,
    // A player in a chat channel's member list.
    ChannelMember = 0,
    // A friend of the local user on the online platform.
    Friend = 1,
    // A member of the local user's party.
    PartyMember = 2,
    // A player in any other list.
    Player = 3,
    // A chat tab.
    ChatSession = 4,
    // A good of the local account.
    OwnedGood = 5,
    // A good shown elsewhere: a reward, another player's asset.
    Good = 6,
    // A member of the streaming chat.
    TwitchChatMember = 7,
    Hero = 8,
    // Another player in a lobby or a match.
    MatchPlayer = 9,
};
