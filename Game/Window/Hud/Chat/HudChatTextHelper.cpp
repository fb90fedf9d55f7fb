/*
 * Turns one typed chat line into an action, a target name and a trimmed message, and writes new
 * entry text from such a result. Parse splits off the command word, looks it up in a fixed table
 * and lets RequiresPlayerName decide whether a name follows. The cycling and auto-fill methods
 * parse the line first, pick another name from the Steam lists and rebuild the line through
 * BuildPlayerNamePrefix, whose quoted form Parse reads back. The methods are static and keep no
 * state between calls, so the line itself carries the current target.
 */
#include "Game/Window/Hud/Chat/HudChatTextHelper.h"

#include "Core/String/FixedString.h"
#include "Core/String/SplitString.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Steam/SteamAccount.h"
#include "Game/Steam/SteamFriendsManager.h"

#include <cstring>

namespace
{
struct CommandWord
{
    const char* word;
    HudChatTextAction action;
};

constexpr CommandWord kCommandWords[] = {
    {"/help", HudChatTextAction::Help},
    {"/h", HudChatTextAction::Help},
    {"/all", HudChatTextAction::SendChatToAll},
    {"/a", HudChatTextAction::SendChatToAll},
    {"/gift", HudChatTextAction::TwitchGiveReward},
    {"/ban", HudChatTextAction::TwitchBan},
    {"/timeout", HudChatTextAction::TwitchTimeout},
    {"/surrender", HudChatTextAction::Surrender},
    {"/ff", HudChatTextAction::Surrender},
    {"/emote", HudChatTextAction::Emote},
    {"/reply", HudChatTextAction::Reply},
    {"/r", HudChatTextAction::Reply},
    {"/whisper", HudChatTextAction::Whisper},
    {"/w", HudChatTextAction::Whisper},
};

// Resetting the layout is never typed by accident: its word must match exactly.
constexpr const char* kResetLayoutWord = "/resetlayout";

// Tries the table without regard to case, then the layout word exactly: "/FF" gives Surrender,
// "/ResetLayout" gives Invalid. The whole word must match, so "/al" is Invalid too.
HudChatTextAction FindCommandAction(const char* word)
{
    for (const CommandWord& command : kCommandWords)
        if (StringCompareNoCase(command.word, word) == 0)
            return command.action;
    if (AreStringsEqual(word, kResetLayoutWord))
        return HudChatTextAction::ResetLayout;
    return HudChatTextAction::Invalid;
}

void Assign(DynamicString& string, const char* text, int32_t count)
{
    // Cleared first because AppendCount adds to what is there.
    string.Clear();
    string.AppendCount(text, count);
}

// Leading blanks, tabs and line ends go; trailing ones too.
DynamicString Trimmed(const char* text)
{
    int32_t begin = 0;
    int32_t end = GetStringLength(text);
    // strchr also finds the terminating zero, so without the begin < end test an all-blank text
    // would be read past its end.
    while (begin < end && std::strchr(kWhitespaceCharacters, text[begin]) != nullptr)
        ++begin;
    while (end > begin && std::strchr(kWhitespaceCharacters, text[end - 1]) != nullptr)
        --end;
    DynamicString trimmed;
    Assign(trimmed, text + begin, end - begin);
    return trimmed;
}

// The entry after (forward) or before the one named exactly current, wrapping; the first when
// current names none.
template <typename NameAt>
DynamicString NextName(int32_t count, const char* current, bool forward, NameAt nameAt)
{
    DynamicString next;
    // An empty list has no entry to give, and the modulo below would divide by zero.
    if (count <= 0)
        return next;
    int32_t found = -1;
    for (int32_t i = 0; i < count && found < 0; ++i)
        if (AreStringsEqual(nameAt(i), current))
            found = i;
    // Adding count - 1 steps back without a negative remainder: with 3 names, index 0 goes back to
    // (0 + 2) % 3 = 2, and index 2 goes forward to 3 % 3 = 0.
    const int32_t index = found < 0 ? 0 : (found + (forward ? 1 : count - 1)) % count;
    next.Append(nameAt(index));
    return next;
}
} // namespace

HudChatTextHelper::ParseResult HudChatTextHelper::Parse(const char* text)
{
    ParseResult result;
    if (!ASSERT(text != nullptr))
        return result;
    const int32_t length = GetStringLength(text);
    DynamicString message;
    // Starts as the whole line and stays so for an unknown command: "/foo bar" gives Invalid with
    // the message "/foo bar".
    message.Append(text);
    if (text[0] == '/')
    {
        const DynamicVector<DynamicString> words = SplitString(text, " ");
        if (ASSERT(words.Count() >= 1))
        {
            result.command = words[0];
            result.action = FindCommandAction(words[0]);
            if (result.action != HudChatTextAction::Invalid && !RequiresPlayerName(result.action))
            {
                message = GetTextAfterWords(1, text, words);
            }
            else if (result.action != HudChatTextAction::Invalid)
            {
                // A quoted name may hold spaces; without its closing quote the name is the second word.
                const int32_t quoteAt = words[0].Length() + 1;
                // For /w "Big Bob" hi the opening quote is at 3 and the closing one at 11, so the
                // name gets 11 - 3 - 1 = 7 characters and the message starts after 11. The length
                // test comes first because for a bare "/w" quoteAt is 3, beyond the terminating
                // zero at 2.
                const char* closingQuote =
                    quoteAt < length && text[quoteAt] == '"' ? std::strchr(text + quoteAt + 1, '"') : nullptr;
                if (closingQuote != nullptr)
                {
                    Assign(result.playerName, text + quoteAt + 1,
                           static_cast<int32_t>(closingQuote - text) - quoteAt - 1);
                    message.Clear();
                    message.Append(closingQuote + 1);
                }
                else
                {
                    // A bare "/r" leaves the name empty, which is what AutoFillReplyTarget looks
                    // for.
                    if (words.Count() > 1)
                        result.playerName = words[1];
                    message = GetTextAfterWords(2, text, words);
                }
            }
        }
    }
    result.message = Trimmed(message);
    return result;
}

void HudChatTextHelper::LogParseResult(const ParseResult& result)
{
    OUTPUT_PRINT("ParseResult = { Action:%s , PlayerName:%s , Message:'%s' }", ToString(result.action),
                 result.playerName.GetBuffer(), result.message.GetBuffer());
}

DynamicString HudChatTextHelper::GetTextAfterWords(int32_t wordCount, const char* fullText,
                                                   const DynamicVector<DynamicString>& words)
{
    DynamicString after;
    if (wordCount >= words.Count())
        return after;
    // Each skipped word counts with its one space: for "/all hi there" and one word the skip is 4
    // + 1 = 5, leaving "hi there".
    int64_t skipLength = 0;
    for (int32_t i = 0; i < wordCount; ++i)
        skipLength += words[i].Length() + 1;
    const int32_t length = GetStringLength(fullText);
    if (!ASSERT(skipLength <= length))
        return after;
    after.Append(fullText + skipLength);
    return after;
}

DynamicString HudChatTextHelper::BuildPlayerNamePrefix(HudChatTextAction action, const char* name)
{
    DynamicString prefix;
    // Ban and time-out pass this check and are stopped by the assert in the last branch.
    ASSERT(RequiresPlayerName(action));
    if (action == HudChatTextAction::Whisper)
        prefix.Append("/w ");
    else if (action == HudChatTextAction::Reply)
        prefix.Append("/r ");
    else
    {
        // Streaming commands name a chat member, never a quoted player.
        ASSERT(false);
        return prefix;
    }
    if (!IsStringEmpty(name))
    {
        prefix.Append("\"");
        prefix.Append(name);
        prefix.Append("\" ");
    }
    return prefix;
}

DynamicString HudChatTextHelper::NextRecentSteamChatPartner(const SteamFriendsManager* friends, const char* currentName,
                                                            bool forward)
{
    if (friends == nullptr)
        return DynamicString();
    return NextName(friends->GetRecentChatPartnerCount(), currentName, forward,
                    [friends](int32_t i) { return friends->GetRecentChatPartnerName(i); });
}

DynamicString HudChatTextHelper::NextOnlineSteamFriend(const SteamFriendsManager* friends, const char* currentName,
                                                       bool forward)
{
    if (friends == nullptr)
        return DynamicString();
    // Gathered into a list of its own so that the wrap counts just the online friends; NextName
    // copies the chosen name before the list goes away.
    DynamicVector<FixedString<256>> names;
    for (int32_t i = 0; i < friends->GetFriendCount(); ++i)
        if (friends->IsFriendOnline(i))
            names.PushBack(friends->GetFriend(i)->Name());
    return NextName(names.Count(), currentName, forward, [&names](int32_t i) { return names[i].GetBuffer(); });
}

DynamicString HudChatTextHelper::CycleChatTarget(const SteamFriendsManager* friends, const char* text, bool forward)
{
    const ParseResult parsed = Parse(text);
    DynamicString cycled;
    // Plain "hi" becomes "/all hi", and that becomes "hi" again.
    switch (parsed.action)
    {
    case HudChatTextAction::SendChatToDefault:
        cycled.Append("/all ");
        cycled.Append(parsed.message);
        return cycled;
    case HudChatTextAction::SendChatToAll:
        return parsed.message;
    case HudChatTextAction::Reply:
    case HudChatTextAction::Whisper:
    {
        const DynamicString name = parsed.action == HudChatTextAction::Reply
                                       ? NextRecentSteamChatPartner(friends, parsed.playerName, forward)
                                       : NextOnlineSteamFriend(friends, parsed.playerName, forward);
        // With nobody to switch to, the entry text comes back as typed, not trimmed.
        if (name.IsEmpty())
            break;
        cycled = BuildPlayerNamePrefix(parsed.action, name);
        cycled.Append(parsed.message);
        return cycled;
    }
    default:
        break;
    }
    cycled.Append(text);
    return cycled;
}

bool HudChatTextHelper::AutoFillReplyTarget(const SteamFriendsManager* friends, const char* text, DynamicString& filled)
{
    const ParseResult parsed = Parse(text);
    // A name already typed is kept: "/r Ann" has the player name "Ann", so filled is left
    // untouched.
    if (parsed.action != HudChatTextAction::Reply || !parsed.playerName.IsEmpty())
        return false;
    const DynamicString name = NextRecentSteamChatPartner(friends, "", true);
    if (name.IsEmpty())
        return false;
    filled = BuildPlayerNamePrefix(HudChatTextAction::Reply, name);
    filled.Append(" ");
    return true;
}
