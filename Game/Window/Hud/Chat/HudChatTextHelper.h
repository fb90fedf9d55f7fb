// The parsing of one typed chat line into an action, a target player name and a message, the
// command prefixes that name a reply or whisper target, and the cycling of those targets through
// the recent Steam chat partners and the online friends. Lines are UTF-8 of any length; nothing
// here reads past a line's end.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Window/Hud/Chat/HudChatTextAction.h"

class SteamFriendsManager;

class HudChatTextHelper
{
public:
    struct ParseResult
    {
        HudChatTextAction action = HudChatTextAction::SendChatToDefault;
        // The command word as typed; empty for plain chat.
        DynamicString command;
        DynamicString playerName;
        // The rest of the line, trimmed.
        DynamicString message;
    };

    // A line that begins with "/" is a command (its first space-separated word); every other line
    // is plain chat for the channel, its message the whole line.
    static ParseResult Parse(const char* text);
    // "ParseResult = { Action:%s , PlayerName:%s , Message:'%s' }".
    static void LogParseResult(const ParseResult& result);
    // The part of fullText after its first wordCount words, counted as if each were followed by
    // exactly one space; empty when there are not more words than that, or when the skip would pass
    // the end of the text (reported).
    static DynamicString GetTextAfterWords(int32_t wordCount, const char* fullText,
                                           const DynamicVector<DynamicString>& words);
    // "/w " or "/r " and the name in double quotes with one space after it (nothing for an empty
    // name). Only for Reply and Whisper; the other actions assert and give the empty text.
    static DynamicString BuildPlayerNamePrefix(HudChatTextAction action, const char* name);

    // The recent chat partner after (forward) or before the one named exactly currentName,
    // wrapping; the most recent when currentName is none of them; empty without partners.
    static DynamicString NextRecentSteamChatPartner(const SteamFriendsManager* friends, const char* currentName,
                                                    bool forward);
    // The same over the friends whose persona state is not offline, in the friends list's order.
    static DynamicString NextOnlineSteamFriend(const SteamFriendsManager* friends, const char* currentName,
                                               bool forward);

    // The entry text after Tab: plain chat becomes all chat and back, a reply or whisper names the
    // next target keeping its message; any other line stays as it is.
    static DynamicString CycleChatTarget(const SteamFriendsManager* friends, const char* text, bool forward);
    // After a typed space: a reply without a name is given the most recent partner, so "/r "
    // becomes the reply prefix with two spaces at its end. False when the text stays as it is.
    static bool AutoFillReplyTarget(const SteamFriendsManager* friends, const char* text, DynamicString& filled);
};
