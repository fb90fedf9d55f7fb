// What a typed chat line asks for: plain chat for the channel, all chat, or one of the chat
// commands, some of which name a player.
#pragma once

#include "Core/Type/EnumNames.h"

#define HUD_CHAT_TEXT_ACTION_VALUES(VALUE) \
    VALUE(Test)                            \
    VALUE(Help)                            \
    VALUE(SendChatToDefault)               \
    VALUE(SendChatToAll)                   \
    VALUE(TwitchGiveReward)                \
    VALUE(TwitchBan)                       \
    VALUE(TwitchTimeout)                   \
    VALUE(Surrender)                       \
    VALUE(Emote)                           \
    VALUE(Reply)                           \
    VALUE(Whisper)                         \
    VALUE(ResetLayout)
DEFINE_LISTED_ENUM(HudChatTextAction, kHudChatTextActionCount, HUD_CHAT_TEXT_ACTION_VALUES, kEnumInvalidNamed,
                   kEnumUnnamedIsEmpty)

// Whether the action's line names its target after the command word (ban, time-out, reply,
// whisper). A value outside Invalid .. ResetLayout asserts and answers false.
bool RequiresPlayerName(HudChatTextAction action);
