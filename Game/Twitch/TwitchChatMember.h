// One person in the streaming-service chat's channel: the chat's member list feeds the stream
// rewarder, the stream rater and the floating menu.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/Twitch/TwitchChatMemberType.h"

#include <cstdint>

struct TwitchChatMember
{
    // The name's buffer, its terminator included: longer names are cut between two characters.
    static constexpr int32_t kNameCapacity = 64;

    FixedString<kNameCapacity> name;
    TwitchChatMemberType type = TwitchChatMemberType::Viewer;
    // The online-service account linked to the member's streaming-service user; 0 until known.
    uint64_t accountId = 0;
    // Used while a chatters reply is applied.
    bool isPresent = false;
};
