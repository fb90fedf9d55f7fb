// The definition shared by the four chat channel windows ("channelWindowDef"): the tab titles by
// channel, where the list of lines and the entry box lie, their looks, every text the channels
// post (refusals, help, the formats of received lines, pings, surrender votes, streaming and Steam
// lines, challenge scores) and the combat log's texts.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/Chat/HudChatChannelEntryBoxDef.h"
#include "Game/Window/Hud/Chat/HudChatChannelReceiveListBoxDef.h"
#include "Game/Window/Hud/Chat/HudChatCombatLogDef.h"
#include "Game/Window/Hud/HudEnums.h"

class HudChatChannelWindowDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("titles", titles);
        io.Object("receiveListBoxLayout", receiveListBoxLayout);
        io.Object("entryBoxLayout", entryBoxLayout);
        io.Object("receiveListBoxDef", receiveListBoxDef);
        io.Object("entryBoxDef", entryBoxDef);
        io.Field("chatBlockedByChatLimiterMessage", chatBlockedByChatLimiterMessage);
        io.Field("chatBlockedByCrossTeamChatDisabled", chatBlockedByCrossTeamChatDisabled);
        io.Field("generalHelpMessage", generalHelpMessage);
        io.Field("twitchHelpMessage", twitchHelpMessage);
        io.Field("steamHelpMessage", steamHelpMessage);
        io.Field("giveTwitchRewardErrorMessage", giveTwitchRewardErrorMessage);
        io.Field("twitchUserNameRequiredErrorMessage", twitchUserNameRequiredErrorMessage);
        io.Field("invalidActionParsedMessage", invalidActionParsedMessage);
        io.Field("messageFromPlayerToAllFormat", messageFromPlayerToAllFormat);
        io.Field("messageFromPlayerToTeamFormat", messageFromPlayerToTeamFormat);
        io.Field("surrenderVoteStartedFormat", surrenderVoteStartedFormat);
        io.Field("surrenderVoteSucceededFormat", surrenderVoteSucceededFormat);
        io.Field("enemySurrenderVoteSucceededFormat", enemySurrenderVoteSucceededFormat);
        io.Field("surrenderVoteFailedFormat", surrenderVoteFailedFormat);
        io.Field("twitchMessageFormat", twitchMessageFormat);
        io.Field("notLoggedIntoTwitchMessage", notLoggedIntoTwitchMessage);
        io.Field("qorGlobalMessageFormat", qorGlobalMessageFormat);
        io.Field("steamFriendMessageToFriendFormat", steamFriendMessageToFriendFormat);
        io.Field("steamFriendMessageFromFriendFormat", steamFriendMessageFromFriendFormat);
        io.Field("playerNameNotFoundMessage", playerNameNotFoundMessage);
        io.Field("twitchStreamRatedMessage", twitchStreamRatedMessage);
        io.Field("lastHitChallengeSelfScorePassedMessage", lastHitChallengeSelfScorePassedMessage);
        io.Field("lastHitChallengeFriendScorePassedMessage", lastHitChallengeFriendScorePassedMessage);
        io.Field("combatLogDisabledMessage", combatLogDisabledMessage);
        io.Field("teamChatDisabledMessage", teamChatDisabledMessage);
        io.Field("twitchMessageTooLongMessage", twitchMessageTooLongMessage);
        io.Object("combatLog", combatLog);
    }

    EnumIndexedArray<HudChatChannelType, StringId, kHudChatChannelTypeCount> titles;
    WindowLayout receiveListBoxLayout;
    WindowLayout entryBoxLayout;
    HudChatChannelReceiveListBoxDef receiveListBoxDef;
    HudChatChannelEntryBoxDef entryBoxDef;
    // No parameter; Error.
    StringId chatBlockedByChatLimiterMessage;
    StringId chatBlockedByCrossTeamChatDisabled;
    // No parameter; Help.
    StringId generalHelpMessage;
    StringId twitchHelpMessage;
    StringId steamHelpMessage;
    // The name of the reason no reward can be given; Error.
    StringId giveTwitchRewardErrorMessage;
    StringId twitchUserNameRequiredErrorMessage;
    // The command word as typed; Error.
    StringId invalidActionParsedMessage;
    // The player's name and the text.
    StringId messageFromPlayerToAllFormat;
    // The player's name and the text; also the ping lines.
    StringId messageFromPlayerToTeamFormat;
    // The name of the player who started the vote.
    StringId surrenderVoteStartedFormat;
    // Votes for and votes against.
    StringId surrenderVoteSucceededFormat;
    StringId enemySurrenderVoteSucceededFormat;
    StringId surrenderVoteFailedFormat;
    // The sender's chat name and the text.
    StringId twitchMessageFormat;
    StringId notLoggedIntoTwitchMessage;
    // The text of the global line.
    StringId qorGlobalMessageFormat;
    // The friend's name and the text.
    StringId steamFriendMessageToFriendFormat;
    StringId steamFriendMessageFromFriendFormat;
    // The name as typed; Error.
    StringId playerNameNotFoundMessage;
    // The rater's player name; Notification.
    StringId twitchStreamRatedMessage;
    // The score; Notification.
    StringId lastHitChallengeSelfScorePassedMessage;
    // The friend's name and the score; Notification.
    StringId lastHitChallengeFriendScorePassedMessage;
    StringId combatLogDisabledMessage;
    StringId teamChatDisabledMessage;
    // A line longer than the streaming chat takes.
    StringId twitchMessageTooLongMessage;
    HudChatCombatLogDef combatLog;
};
