/*
 * Checks the chat line helper from typed text to rewritten line. Parse splits a line into action,
 * command word, player name and message, and GetTextAfterWords finds where the message starts.
 * BuildPlayerNamePrefix goes the other way and writes a command with a quoted name, the form that
 * CycleChatTarget and AutoFillReplyTarget put in front of the message. Those two take their names
 * from a fake Steam friends list: whispers go through online friends, replies through recent chat
 * partners. The fixture's four friends and the order in which they write decide the expected
 * names.
 */
#include "Game/Window/Hud/Chat/HudChatTextHelper.h"

#include "Game/Steam/Steam.h"
#include "Support/FakeSteamScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// One typed line and all four parts expected of it; a part the line does not have is an empty
// string, not null.
struct ParseCase
{
    const char* line;
    HudChatTextAction action;
    const char* command;
    const char* playerName;
    const char* message;
};

// Turns the helper's string into a std::string, so that comparisons go by content and failures
// print the text.
std::string Text(const DynamicString& text)
{
    return text.GetBuffer();
}
} // namespace

// Only a slash at the very start makes a command. Command words match in any case except
// "/resetlayout", which must be in lower case. An unknown command keeps the whole trimmed line as
// its message, slash included. A name in quotes may hold spaces or be empty, but a quote that is
// never closed counts as an ordinary letter of the first word.
TEST(HudChatTextHelperTest, LinesParseIntoActionNameAndTrimmedMessage)
{
    const ParseCase cases[] = {
        {"hello team  ", HudChatTextAction::SendChatToDefault, "", "", "hello team"},
        {"", HudChatTextAction::SendChatToDefault, "", "", ""},
        {"gg /all wp", HudChatTextAction::SendChatToDefault, "", "", "gg /all wp"},
        {"/ALL push mid", HudChatTextAction::SendChatToAll, "/ALL", "", "push mid"},
        {"/a \t hi\r\n", HudChatTextAction::SendChatToAll, "/a", "", "hi"},
        {"/all", HudChatTextAction::SendChatToAll, "/all", "", ""},
        {"/h", HudChatTextAction::Help, "/h", "", ""},
        {"/Gift", HudChatTextAction::TwitchGiveReward, "/Gift", "", ""},
        {"/ff now", HudChatTextAction::Surrender, "/ff", "", "now"},
        {"/emote", HudChatTextAction::Emote, "/emote", "", ""},
        {"/resetlayout", HudChatTextAction::ResetLayout, "/resetlayout", "", ""},
        {"/RESETLAYOUT", HudChatTextAction::Invalid, "/RESETLAYOUT", "", "/RESETLAYOUT"},
        {"/dance with me ", HudChatTextAction::Invalid, "/dance", "", "/dance with me"},
        {"/", HudChatTextAction::Invalid, "/", "", "/"},
        {"/W \"Big Bob\" see you  ", HudChatTextAction::Whisper, "/W", "Big Bob", "see you"},
        {"/w \"Big Bob see you", HudChatTextAction::Whisper, "/w", "\"Big", "Bob see you"},
        {"/w \"\" hi", HudChatTextAction::Whisper, "/w", "", "hi"},
        {"/w", HudChatTextAction::Whisper, "/w", "", ""},
        {"/w Bob", HudChatTextAction::Whisper, "/w", "Bob", ""},
        {"/reply Bob thanks", HudChatTextAction::Reply, "/reply", "Bob", "thanks"},
        {"/ban troll", HudChatTextAction::TwitchBan, "/ban", "troll", ""},
        {"/timeout \"Mr T\" 10", HudChatTextAction::TwitchTimeout, "/timeout", "Mr T", "10"},
        // Runs of spaces count as one word gap for the words, one space for the message's place.
        {"/w   Bob hi", HudChatTextAction::Whisper, "/w", "Bob", "b hi"},
    };
    // The last case shows how the message is placed: "/w" and "Bob" with one space each make 2 + 1
    // + 3 + 1 = 7 characters to skip, and in "/w   Bob hi" the eighth character is the "b" of the
    // name, which leaves "b hi".
    for (const ParseCase& c : cases)
    {
        SCOPED_TRACE(c.line);
        const HudChatTextHelper::ParseResult result = HudChatTextHelper::Parse(c.line);
        EXPECT_EQ(result.action, c.action);
        EXPECT_EQ(Text(result.command), c.command);
        EXPECT_EQ(Text(result.playerName), c.playerName);
        EXPECT_EQ(Text(result.message), c.message);
    }
}

// The words are passed in beside the line, so the two can disagree; the last check makes them do
// so on purpose.
TEST(HudChatTextHelperTest, TextAfterWordsIsEmptyPastTheWordsAndPastTheLine)
{
    DynamicVector<DynamicString> words;
    DynamicString word;
    word.Append("/w");
    words.PushBack(word);
    word.Clear();
    word.Append("Bob");
    words.PushBack(word);
    // Skipping one word passes over "/w" and its space, 3 characters, and leaves "Bob".
    EXPECT_EQ(Text(HudChatTextHelper::GetTextAfterWords(1, "/w Bob", words)), "Bob");
    EXPECT_EQ(Text(HudChatTextHelper::GetTextAfterWords(2, "/w Bob", words)), "");
    OutputCapture output;
    // Words that do not come from the line would skip past its end.
    EXPECT_EQ(Text(HudChatTextHelper::GetTextAfterWords(1, "/w", words)), "");
    // The skip is 3 characters but "/w" has only 2, so the assert is reported and the result is
    // still an empty string.
    EXPECT_EQ(output.Asserts(), std::vector<std::string>{"skipLength <= length"});
}

// The prefix ends in a space so that a message can follow directly. An empty name leaves out the
// quotes as well, giving "/r ".
TEST(HudChatTextHelperTest, PrefixesQuoteTheNameAndOnlyReplyAndWhisperHaveOne)
{
    EXPECT_EQ(Text(HudChatTextHelper::BuildPlayerNamePrefix(HudChatTextAction::Whisper, "Big Bob")), "/w \"Big Bob\" ");
    EXPECT_EQ(Text(HudChatTextHelper::BuildPlayerNamePrefix(HudChatTextAction::Reply, "Al")), "/r \"Al\" ");
    EXPECT_EQ(Text(HudChatTextHelper::BuildPlayerNamePrefix(HudChatTextAction::Reply, "")), "/r ");
    OutputCapture output;
    EXPECT_EQ(Text(HudChatTextHelper::BuildPlayerNamePrefix(HudChatTextAction::TwitchBan, "Al")), "");
    EXPECT_EQ(Text(HudChatTextHelper::BuildPlayerNamePrefix(HudChatTextAction::Help, "Al")), "");
    // The ban command takes a name but has no prefix, which reports the first "false". Help takes
    // no name at all, so it reports the failed name check and then "false" too.
    EXPECT_EQ(output.Asserts(), (std::vector<std::string>{"false", "RequiresPlayerName(action)", "false"}));
}

// Friends are known by their index 0 to 3 in the order Ann, Bea, Cid, Dan, and the expected names
// depend on that order.
class HudChatTextHelperFriendsTest : public ::testing::Test
{
protected:
    static constexpr uint64_t kFirstId = 76561198000000300u;

    void SetUp() override
    {
        // Ann, Bea (offline), Cid, Dan.
        const char* names[] = {"Ann", "Bea", "Cid", "Dan"};
        // Bea at index 1 is the one offline friend: whisper cycling must pass over her, while
        // reply cycling must still offer her.
        for (int i = 0; i < 4; ++i)
        {
            FakeOnlinePlatform::FakeFriend& added = scope.platform.AddFriend(kFirstId + static_cast<uint64_t>(i));
            added.personaName = names[i];
            added.personaState =
                i == 1 ? OnlinePlatformFriends::kPersonaStateOffline : OnlinePlatformFriends::kPersonaStateOnline;
        }
        scope.RunFrame(10001);
    }
    const SteamFriendsManager* Friends() { return &scope.GetSteam().GetFriendsManager(); }
    std::string Cycle(const char* text, bool forward)
    {
        return Text(HudChatTextHelper::CycleChatTarget(Friends(), text, forward));
    }
    // A frame runs after each message, so that messages queued by successive calls are taken in
    // one by one and the last writer becomes the most recent partner.
    void Writes(int friendIndex)
    {
        scope.platform.QueueChatMessage(kFirstId + static_cast<uint64_t>(friendIndex), "hi",
                                        OnlinePlatformFriends::kChatEntryMessage);
        scope.RunFrame();
    }

    FakeSteamScope scope;
};

// Team chat has no prefix, so switching adds or removes "/all" and keeps the message. Other
// commands come back unchanged.
TEST_F(HudChatTextHelperFriendsTest, TabSwitchesBetweenTeamAndAllChat)
{
    EXPECT_EQ(Cycle("push now", true), "/all push now");
    EXPECT_EQ(Cycle("/all push now", true), "push now");
    EXPECT_EQ(Cycle("/ff", true), "/ff");
    EXPECT_EQ(Cycle("/nonsense x", false), "/nonsense x");
}

// With Bea left out the ring is Ann, Cid, Dan. Forward from Dan wraps to Ann and back from Ann
// wraps to Dan. A name typed without quotes comes back with them.
TEST_F(HudChatTextHelperFriendsTest, WhisperTargetsCycleThroughOnlineFriendsWrapping)
{
    EXPECT_EQ(Cycle("/w \"Cid\" see you", false), "/w \"Ann\" see you");
    EXPECT_EQ(Cycle("/w \"Cid\" see you", true), "/w \"Dan\" see you");
    EXPECT_EQ(Cycle("/w Dan yo", true), "/w \"Ann\" yo");
    EXPECT_EQ(Cycle("/w Ann yo", false), "/w \"Dan\" yo");
    // Offline and unknown names start again at the first online friend.
    EXPECT_EQ(Cycle("/w Bea yo", false), "/w \"Ann\" yo");
    // With no name typed the first online friend is filled in, and the prefix's closing space
    // stays even though no message follows.
    EXPECT_EQ(Cycle("/w", true), "/w \"Ann\" ");
}

TEST_F(HudChatTextHelperFriendsTest, ReplyTargetsCycleThroughRecentPartnersAndASpaceFillsTheMostRecent)
{
    DynamicString filled;
    // Nobody has written yet, so the line stays as typed and there is no name to fill in.
    EXPECT_EQ(Cycle("/r x", true), "/r x");
    EXPECT_FALSE(HudChatTextHelper::AutoFillReplyTarget(Friends(), "/r ", filled));
    // Ann, Dan and Bea write in this order, so the list of partners is the reverse of it.
    Writes(0);
    Writes(3);
    Writes(1);
    // Most recent first: Bea, Dan, Ann.
    EXPECT_EQ(Cycle("/r \"Bea\" ok", true), "/r \"Dan\" ok");
    EXPECT_EQ(Cycle("/r \"Bea\" ok", false), "/r \"Ann\" ok");
    EXPECT_EQ(Cycle("/r \"Ann\" ok", true), "/r \"Bea\" ok");
    // A name that is not among the partners starts again at the most recent one, as an unknown
    // whisper name starts at the first online friend.
    EXPECT_EQ(Cycle("/r Zed ok", true), "/r \"Bea\" ok");

    ASSERT_TRUE(HudChatTextHelper::AutoFillReplyTarget(Friends(), "/r ", filled));
    // The result ends in two spaces, one more than the prefix alone has.
    EXPECT_EQ(Text(filled), "/r \"Bea\"  ");
    // Filling in happens only for a reply that has no name yet: a name already typed, a whisper
    // and plain text are all refused.
    EXPECT_FALSE(HudChatTextHelper::AutoFillReplyTarget(Friends(), "/r Ann ", filled));
    EXPECT_FALSE(HudChatTextHelper::AutoFillReplyTarget(Friends(), "/w ", filled));
    EXPECT_FALSE(HudChatTextHelper::AutoFillReplyTarget(Friends(), "hello ", filled));
}

// A null friends manager is allowed: the line comes back unchanged and the partner's name is
// empty.
TEST(HudChatTextHelperTest, WithoutSteamNoTargetIsFound)
{
    EXPECT_EQ(Text(HudChatTextHelper::CycleChatTarget(nullptr, "/w Bob hi", true)), "/w Bob hi");
    EXPECT_EQ(Text(HudChatTextHelper::NextRecentSteamChatPartner(nullptr, "", true)), "");
}
