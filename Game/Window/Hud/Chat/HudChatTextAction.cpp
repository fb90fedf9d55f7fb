/*
 * Sorts the chat actions into those whose line must name a target player and those that need none,
 * which tells the chat line parser whether to read a name.
 */
#include "Game/Window/Hud/Chat/HudChatTextAction.h"

#include "Core/Utility/Output.h"

bool RequiresPlayerName(HudChatTextAction action)
{
    // There is no default label, so a compiler can point out a value added without a case.
    switch (action)
    {
    case HudChatTextAction::TwitchBan:
    case HudChatTextAction::TwitchTimeout:
    case HudChatTextAction::Reply:
    case HudChatTextAction::Whisper:
        return true;
    case HudChatTextAction::Invalid:
    case HudChatTextAction::Test:
    case HudChatTextAction::Help:
    case HudChatTextAction::SendChatToDefault:
    case HudChatTextAction::SendChatToAll:
    case HudChatTextAction::TwitchGiveReward:
    case HudChatTextAction::Surrender:
    case HudChatTextAction::Emote:
    case HudChatTextAction::ResetLayout:
        return false;
    }
    ASSERT(false);
    return false;
}
