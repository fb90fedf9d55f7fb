/*
 * Types characters and keys into a chat entry box and checks its text, its history and the lines
 * it hands to its channel. The box reaches its surroundings only through
 * HudChatChannelEntryBoxInputs, so a stub channel records the executed lines and supplies the
 * history, the open state and the Steam friends. Events go straight to the box's handlers, without
 * a frame or a dispatch through the window tree. Enter ties the parts together: it executes the
 * text, stores it in the history unless empty, and clears the box, after which Up and Down walk
 * that history.
 */
#include "Game/Window/Hud/Chat/HudChatChannelEntryBox.h"

#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowCharacterEvent.h"
#include "Core/Window/WindowKeyEvent.h"
#include "Game/Steam/Steam.h"
#include "Game/Window/Hud/Chat/HudChatChannelEntryBoxDef.h"
#include "Game/Window/Hud/Chat/HudChatChannelEntryBoxInputs.h"
#include "Game/Window/Hud/Chat/HudChatChannelHistory.h"
#include "Support/FakeSteamScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Its fields are public so that a test can change the channel's type, open state or friends
// between two key presses. No friends manager is set by default, and the tests that need names
// supply one.
class StubChannel : public HudChatChannelEntryBoxInputs
{
public:
    HudChatChannelType GetChannelType() const override { return channel; }
    bool IsChannelActive() const override { return isActive; }
    void ExecuteText(const char* text) override { executed.emplace_back(text); }
    // Hands out the stub's own history, so a test sees the lines the box adds and can clear them
    // behind its back.
    HudChatChannelHistory& GetHistory() override { return history; }
    const SteamFriendsManager* GetFriends() const override { return friends; }

    HudChatChannelType channel = HudChatChannelType::General;
    bool isActive = true;
    std::vector<std::string> executed;
    HudChatChannelHistory history;
    const SteamFriendsManager* friends = nullptr;
};

// A focused entry box on a root window, typed into as the window tree types.
class HudChatChannelEntryBoxTest : public ::testing::Test
{
protected:
    // The box joins a panel with a focus controller, and the panel joins the root, before the box
    // takes the focus. The root also replaces the global one for the length of a test.
    HudChatChannelEntryBoxTest()
    {
        previousRoot = g_rootWindow;
        g_rootWindow = &root;
        panel.CreateFocusController(true);
        panel.AddChild(box);
        root.SetArea(Rect(0, 0, 1024, 768));
        root.AddChild(panel);
        box.SetArea(Rect(0, 0, 300, 20));
        box.TakeFocus();
    }
    // Members are destroyed in reverse order, the box before the panel and the panel before the
    // root, so the tree is taken apart here while all three still exist. The previous root is put
    // back last.
    ~HudChatChannelEntryBoxTest() override
    {
        root.RemoveChild(panel);
        panel.RemoveAllChildren();
        g_rootWindow = previousRoot;
    }

    void Type(char16_t unit)
    {
        WindowCharacterEvent event;
        event.characterEvent.character = unit;
        event.characterEvent.repeatCount = 1;
        box.OnCharacterTyped(event);
    }
    // Sends one event per UTF-16 unit, so a character outside the basic plane arrives as two
    // events, one for each surrogate.
    void Type(const std::u16string& units)
    {
        for (char16_t unit : units)
            Type(unit);
    }
    // Answers what the box's handler returned, that is, whether it took the key.
    bool Press(KeyboardKey key, InputModifiers modifiers = InputModifiers::None)
    {
        WindowKeyEvent event;
        event.keyEvent.key = key;
        event.keyEvent.isDown = true;
        event.modifiers = modifiers;
        return box.OnKeyPressed(event);
    }
    std::string Text() const
    {
        char text[TextEntry::kUtf8BufferSize];
        box.GetTextUtf8(text, TextEntry::kUtf8BufferSize);
        return text;
    }
    void Execute(const std::u16string& units)
    {
        Type(units);
        Press(KeyboardKey::Enter);
    }
    // A recalled line is selected from its start with the caret at its end, which is why the next
    // typed character replaces all of it.
    bool IsWholeSelected() const { return box.SelectionAnchor() == 0 && box.CaretPos() == box.TextLength(); }

    RootWindow root;
    RootWindow* previousRoot = nullptr;
    Window panel{"ChatPanel"};
    HudChatChannelEntryBoxDef def;
    StubChannel channel;
    // Constructed from def and channel, so it must stay declared after them.
    HudChatChannelEntryBox box{def, channel};
};
} // namespace

TEST_F(HudChatChannelEntryBoxTest, EnterRunsTheLineEmptiesTheBoxAndKeepsNonEmptyLines)
{
    Execute(u"gg wp");
    EXPECT_EQ(channel.executed, std::vector<std::string>{"gg wp"});
    EXPECT_EQ(Text(), "");
    ASSERT_EQ(channel.history.Count(), 1);
    EXPECT_STREQ(channel.history.GetEntry(0), "gg wp");

    // An empty line is still executed, as "", but adds nothing to the history.
    Press(KeyboardKey::Enter);
    EXPECT_EQ(channel.executed, (std::vector<std::string>{"gg wp", ""}));
    EXPECT_EQ(channel.history.Count(), 1);
}

TEST_F(HudChatChannelEntryBoxTest, UpAndDownRecallEarlierLinesSelectedWhole)
{
    Execute(u"A");
    Execute(u"B");
    Execute(u"C");
    // The history holds A, B, C, and the cursor stands past C. Up gives C, then B; Down gives C
    // again, and a further Down is still taken but leaves the text alone.
    EXPECT_TRUE(Press(KeyboardKey::Up));
    EXPECT_EQ(Text(), "C");
    EXPECT_TRUE(IsWholeSelected());
    Press(KeyboardKey::Up);
    EXPECT_EQ(Text(), "B");
    Press(KeyboardKey::Down);
    EXPECT_EQ(Text(), "C");
    // Past the newest nothing changes: the empty line is not brought back.
    EXPECT_TRUE(Press(KeyboardKey::Down));
    EXPECT_EQ(Text(), "C");
    EXPECT_TRUE(IsWholeSelected());
    // Typing replaces the recalled line.
    Type(u'x');
    EXPECT_EQ(Text(), "x");

    channel.history.Clear();
    // Clearing the history leaves the box's text, so "x" is removed separately; otherwise the
    // check that Up recalls nothing would see it.
    box.SetTextUtf8("");
    Press(KeyboardKey::Up);
    EXPECT_EQ(Text(), "");
    Execute(u"D");
    Press(KeyboardKey::Up);
    EXPECT_EQ(Text(), "D");
}

TEST(HudChatChannelHistoryTest, TheHundredAndFirstLinePushesOutTheFirst)
{
    HudChatChannelHistory history;
    for (int32_t i = 1; i <= 101; ++i)
        history.Add(std::to_string(i).c_str());
    ASSERT_EQ(history.Count(), 100);
    EXPECT_STREQ(history.GetEntry(0), "2");
    EXPECT_STREQ(history.GetEntry(99), "101");
    // The cursor is one past the newest line, index 99, so there is nothing ahead and the first
    // step back gives "101".
    EXPECT_EQ(history.Cursor(), 100);
    EXPECT_FALSE(history.CanMoveForward());
    EXPECT_STREQ(history.MoveBackward(), "101");
}

TEST_F(HudChatChannelEntryBoxTest, TheBoxShowsOnlyWhileItsChannelIsOpenAndNeverForCombat)
{
    EXPECT_TRUE(box.IsVisible());
    // Visibility follows the channel at once: no frame or event runs between changing the stub and
    // asking the box.
    channel.isActive = false;
    EXPECT_FALSE(box.IsVisible());
    channel.isActive = true;
    for (HudChatChannelType type : {HudChatChannelType::Twitch, HudChatChannelType::Steam})
    {
        channel.channel = type;
        EXPECT_TRUE(box.IsVisible()) << ToString(type);
    }
    channel.channel = HudChatChannelType::Combat;
    EXPECT_FALSE(box.IsVisible());
}

TEST_F(HudChatChannelEntryBoxTest, TabSwitchesToAllChatAndCyclesWhisperTargetsBackwardWithCtrl)
{
    FakeSteamScope steam;
    const char* names[] = {"Ann", "Bo", "Cy"};
    for (int i = 0; i < 3; ++i)
    {
        FakeOnlinePlatform::FakeFriend& added = steam.platform.AddFriend(76561198000000400u + static_cast<uint64_t>(i));
        added.personaName = names[i];
        added.personaState = OnlinePlatformFriends::kPersonaStateOnline;
    }
    // The frame runs after all the friends are added and before the box asks for whisper targets.
    steam.RunFrame(10001);
    channel.friends = &steam.GetSteam().GetFriendsManager();

    Type(u"push");
    EXPECT_TRUE(Press(KeyboardKey::Tab));
    EXPECT_EQ(Text(), "/all push");
    Press(KeyboardKey::Tab, InputModifiers::Shift);
    EXPECT_EQ(Text(), "push");

    box.SetTextUtf8("/w \"Bo\" hi");
    // The targets go round in the order Ann, Bo, Cy. From Bo, Shift+Tab steps forward to Cy; with
    // Ctrl held the step goes back, even when Shift and Alt are held too. The message after the
    // name is kept.
    Press(KeyboardKey::Tab, InputModifiers::Shift);
    EXPECT_EQ(Text(), "/w \"Cy\" hi");
    Press(KeyboardKey::Tab, InputModifiers::Ctrl);
    EXPECT_EQ(Text(), "/w \"Bo\" hi");
    Press(KeyboardKey::Tab, InputModifiers::CtrlShiftAlt);
    EXPECT_EQ(Text(), "/w \"Ann\" hi");
}

TEST_F(HudChatChannelEntryBoxTest, ASpaceAfterReplyNamesTheMostRecentPartner)
{
    FakeSteamScope steam;
    steam.platform.AddFriend(76561198000000500u).personaName = "Dee";
    // The friend is added and a frame run before the message is queued; the second frame then
    // delivers it, which makes Dee the latest partner.
    steam.RunFrame(10001);
    steam.platform.QueueChatMessage(76561198000000500u, "hey", OnlinePlatformFriends::kChatEntryMessage);
    steam.RunFrame();
    channel.friends = &steam.GetSteam().GetFriendsManager();

    // The space is what triggers the completion, and the result has two spaces after the closing
    // quote. The later space after "ok" does not insert the name again.
    Type(u"/r ");
    EXPECT_EQ(Text(), "/r \"Dee\"  ");
    Type(u"ok ");
    EXPECT_EQ(Text(), "/r \"Dee\"  ok ");
}

TEST_F(HudChatChannelEntryBoxTest, LongLinesOfMultiByteCharactersAreSentWholeAndNeverSplit)
{
    // 256 three-byte characters fill the entry exactly.
    Execute(std::u16string(256, u'\u20AC'));
    std::string euros;
    for (int i = 0; i < 256; ++i)
        euros += "\xE2\x82\xAC";
    ASSERT_EQ(channel.executed.size(), 1u);
    EXPECT_EQ(channel.executed[0], euros);

    // 255 four-byte characters: the 128 that fit arrive whole, none cut in half.
    std::u16string faces;
    // Each face takes two UTF-16 units, so 255 of them make 510. The entry holds 256 units, which
    // is 128 whole faces or 512 bytes of UTF-8, less than the 256 * 3 = 768 bytes of the euro
    // line.
    for (int i = 0; i < 255; ++i)
        faces += u"\U0001F600";
    Execute(faces);
    std::string expected;
    for (int i = 0; i < 128; ++i)
        expected += "\xF0\x9F\x98\x80";
    ASSERT_EQ(channel.executed.size(), 2u);
    EXPECT_EQ(channel.executed[1], expected);
}
